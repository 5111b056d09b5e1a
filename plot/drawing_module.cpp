#include "plot/drawing_module.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <system_error>
#include <utility>

namespace pilnet::plot {
namespace {

namespace fs = std::filesystem;

// One line, whatever the loader said.
std::string one_line(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

std::string dl_problem() {
  const char* what = ::dlerror();
  return one_line(what != nullptr ? what : "the drawing module could not be loaded");
}

}  // namespace

std::vector<fs::path> drawing_module_paths() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error || !program.has_parent_path()) return {};
  const fs::path folder = program.parent_path();
  return {(folder / PILNET_MODULE_INSTALLED).lexically_normal(),
          (folder / PILNET_MODULE_BUILT).lexically_normal()};
}

DrawingModule::DrawingModule(std::vector<fs::path> paths, std::string version)
    : paths_(std::move(paths)), version_(std::move(version)) {}

DrawingLoad DrawingModule::load() {
  if (!tried_) {
    loaded_ = opened();
    tried_ = true;
  }
  return loaded_;
}

DrawingLoad DrawingModule::opened() const {
  const auto found = std::find_if(paths_.begin(), paths_.end(), [](const fs::path& p) {
    std::error_code error;
    return fs::exists(p, error);
  });
  if (found == paths_.end()) {
    std::string places;
    for (const fs::path& p : paths_) places += (places.empty() ? "" : " or ") + p.string();
    if (places.empty()) places = "the program's own folder, which cannot be read";
    return {nullptr, "the drawing module is missing (looked for " + places + ")"};
  }
  // Never closed: see load().
  void* module = ::dlopen(found->c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return {nullptr, dl_problem()};
  const auto entry = reinterpret_cast<DrawingEntry>(::dlsym(module, kDrawingEntry));
  if (entry == nullptr) return {nullptr, found->string() + " is not a drawing module of pilnet"};
  const Drawing* drawing = entry(drawing_abi(version_).c_str());
  if (drawing == nullptr) {
    return {nullptr, found->string() + " was built for another pilnet than " + version_};
  }
  return {drawing, {}};
}

}  // namespace pilnet::plot
