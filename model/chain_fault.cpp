#include "model/chain_fault.hpp"

namespace pilnet {

ChainFault find_chain_fault(const DesignState& s) {  // provisional
  (void)s;
  return ChainFault::None;
}

}  // namespace pilnet
