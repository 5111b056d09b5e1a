#include "screens/menu_key.hpp"

namespace pilnet {

void read_menu_key(Session& ses, std::string_view accepted) {
  do {
    ses.s.CHOICE = Console::UPCASE(ses.con.READKEY());
  } while (accepted.find(ses.s.CHOICE) == std::string_view::npos);
}

}  // namespace pilnet
