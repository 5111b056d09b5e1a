// The drawing module: the plot layer built as a shared object, which a program
// loads with dlopen the first time it draws, so that no other run loads cairo
// and the twenty libraries it needs. It is found by the program's own place
// on the disk, never by a search path that the environment could change.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "plot/drawing.hpp"

namespace pilnet::plot {

// Where the module may be, in order: as installed, lib/pilnet/ beside the
// program's bin/; as built, lib/pilnet/ in the program's own folder (the
// build tree's top). The program's folder is that of /proc/self/exe, with
// its links resolved; none when it cannot be read.
std::vector<std::filesystem::path> drawing_module_paths();

class DrawingModule final : public DrawingSource {
 public:
  // Loads the first of the paths that exists, with the version this program
  // was built as (its drawing_abi).
  DrawingModule(std::vector<std::filesystem::path> paths, std::string version);

  // The module's table; or none, with the problem: no module where it belongs,
  // one that cannot be loaded (dlopen's reason, such as a missing libcairo),
  // one without the entry, or one built for another pilnet. Loaded once; the
  // module stays loaded as long as the process, since cairo's caches do.
  DrawingLoad load() override;

 private:
  DrawingLoad opened() const;

  std::vector<std::filesystem::path> paths_;
  std::string version_;
  bool tried_ = false;
  DrawingLoad loaded_;
};

}  // namespace pilnet::plot
