// The drawing module's one export: the plot layer's table, for the program
// that was built with it.
#include "plot/drawing.hpp"
#include "plot/linked_drawing.hpp"

extern "C" __attribute__((visibility("default"))) const pilnet::plot::Drawing* pilnet_plot_drawing(
    const char* abi) {
  if (abi == nullptr || pilnet::plot::drawing_abi(PILNET_VERSION) != abi) return nullptr;
  return &pilnet::plot::linked_drawing();
}
