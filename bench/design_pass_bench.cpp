// One pass of the design loop as a step key triggers it: limits, echo, the
// calculation chain, the results panel, hints and menu, drawn into the Screen.
#include <benchmark/benchmark.h>

#include "app/program.hpp"
#include "console/console.hpp"

namespace pilnet {
namespace {

struct Stop {};

// Types the reference design, then alternates the frequency step keys 2 and 1,
// one per benchmark iteration; each key is one full pass.
class SteppingTerminal : public Terminal {
 public:
  explicit SteppingTerminal(benchmark::State& state) : state_(state) {}

  void present(const Screen&) override {}
  bool take_break() override { return false; }
  Key read_key() override {
    static constexpr std::string_view kDesign = "e3.5\r400\r2000\r50\r135\r60\r200\r";
    if (typed_ < kDesign.size())
      return Key::character(static_cast<std::uint8_t>(kDesign[typed_++]));
    if (!state_.KeepRunning()) throw Stop{};
    up_ = !up_;
    return Key::character(up_ ? '2' : '1');
  }

 private:
  benchmark::State& state_;
  std::size_t typed_ = 0;
  bool up_ = false;
};

void BM_DesignLoopPass(benchmark::State& state) {
  SteppingTerminal terminal(state);
  Console con(terminal);
  DesignState design;
  try {
    run_program(con, design);
  } catch (const Stop&) {
  }
}
BENCHMARK(BM_DesignLoopPass);

}  // namespace
}  // namespace pilnet

BENCHMARK_MAIN();
