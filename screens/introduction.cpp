#include "screens/introduction.hpp"

#include <array>
#include <string_view>

#include "screens/menu_key.hpp"
#include "screens/notes.hpp"
#include "screens/prose.hpp"
#include "screens/quit_program.hpp"
#include "screens/regions.hpp"

namespace pilnet {
namespace {

constexpr std::string_view kBanner =
    " pilnet: designing and tuning the Pi-L output network of an RF power amplifier";

constexpr std::string_view kTitle =
    "                Pi-L & Pi OUTPUT NETWORKS FOR RF POWER AMPLIFIERS";

// Anode to load along the top: C1 to ground at the first junction (column 26),
// then L1, C2 to ground at the second (column 43), then L2. Code 0xDD, the left
// half block, draws the wires from the junctions down to the ground line.
constexpr std::array<std::string_view, 7> kDiagram = {
    "    From Amplifier o-----o-----UUUUUU-----o-----UUUUUU-----o To External Load",
    "                         \xDD       L1       \xDD       L2",
    "                         \xDD                \xDD",
    " Input Z --->        C1 === Tune      C2 === Load",
    "                         \xDD                \xDD",
    "                         \xDD                \xDD",
    "                   o-----o----------------o----------------o Ground",
};

constexpr std::array<std::string_view, 3> kWhatTheNetworkDoes = {
    " The network's main task is to transform the external load resistance into a",
    " load that suits the voltage and power ratings of the amplifying device. With",
    " the L-section phase delay set to 0 (so L2 = 0) the Pi-L becomes a Pi network.",
};

constexpr std::array<std::string_view, 7> kWhatTheProgramDoes = {
    " The program has two parts. From the output power, the peak anode (plate)",
    " voltage and the external load resistance, the first computes the theoretical",
    " L and C values, the coil losses, the efficiency and so on. The second, the",
    " tune-up screen, lets you vary the component values from the keyboard in small",
    " steps over wide ranges, the tuning and loading capacitors C1 and C2 as on a",
    " real transmitter, while you watch the load impedance that the amplifying",
    " device (triode, tetrode, bipolar transistor, FET and so on) then sees.",
};

static_assert(kBanner.size() <= kLongestLine);
static_assert(fits_a_row(kDiagram) && fits_a_row(kWhatTheNetworkDoes) &&
              fits_a_row(kWhatTheProgramDoes));

constexpr std::string_view kMenu = " E(nter data now),  M(ore notes),  Q(uit program) ....  ";

}  // namespace

void INTRODUCTION(Session& ses) {
  Console& con = ses.con;

  con.WINDOW(1, 1, 80, 1);
  con.TEXTCOLOR(14);
  con.TEXTBACKGROUND(4);
  con.CLRSCR();
  con.write(kBanner);

  con.WINDOW(1, 2, 80, 3);
  con.TEXTCOLOR(11);
  con.TEXTBACKGROUND(0);
  con.CLRSCR();
  con.writeln();
  con.write(kTitle);

  // Rows 4 to 24: the diagram in light green, the two paragraphs in light cyan;
  // the last paragraph ends on row 23, so row 24 stays blank.
  con.WINDOW(1, 4, 80, 24);
  con.TEXTCOLOR(10);
  con.TEXTBACKGROUND(0);
  con.CLRSCR();
  con.writeln();
  for (const std::string_view line : kDiagram) con.writeln(line);
  con.writeln();
  con.TEXTCOLOR(11);
  write_paragraphs(con, {kWhatTheNetworkDoes, kWhatTheProgramDoes});

  W25(ses);
  con.write(kMenu);

  read_menu_key(ses, "EMQ");
  if (ses.s.CHOICE == 'M') NOTES(ses);
  if (ses.s.CHOICE == 'Q') QUITPROGRAM(con);
}

}  // namespace pilnet
