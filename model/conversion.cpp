#include "model/conversion.hpp"

namespace pilnet {

void PATOSE(DesignState& s, Real AA, Real BB) {
  (void)s, (void)AA, (void)BB;
}  // provisional
void SETOPA(DesignState& s, Real AA, Real BB) {
  (void)s, (void)AA, (void)BB;
}  // provisional

}  // namespace pilnet
