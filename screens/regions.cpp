#include "screens/regions.hpp"

#include <array>
#include <string_view>

namespace pilnet {
namespace {

// Top panel rows 2 to 5. Each caption's first letter is the menu key that
// re-enters that input; values stand at columns 27 and 70.
constexpr std::array<std::string_view, 4> kInputCaptions = {
    " F. Frequency, megahertz .               E. External load, ohms .....   ",
    " O. Output power, watts ..               P. Pi phase angle, degrees .   ",
    " V. Peak RF anode volts ..               L. L phase angle, degrees ..   ",
    "                                         I. Intrinsic coil Q ........   ",
};

// Results panel rows 2 to 15 (row 6 empty); values stand at columns 30, 63
// and 44.
constexpr std::array<std::string_view, 14> kOutputCaptions = {
    "            Tune capacitor C1          pF   ",
    "     Pi-section inductance L1          uH     Power lost in L1        watts",
    "            Load capacitor C2          pF        C2 Peak Volts        Vpk",
    "      L-section inductance L2          uH     Power lost in L2        watts",
    "",
    "           Ideal anode/plate load impedance          ohms with zero angle",
    "          Actual anode/plate load impedance          ohms",
    "                     Actual impedance angle          degrees",
    "                  Power transfer efficiency          percent, Pout/Pin",
    "                    Power lost in inductors          watts",
    "                        Overall phase shift          degrees",
    "                        Network operating Q          ",
    "                     2nd harmonic rejection          dB rel to fundamental",
    "                     3rd    ..       ..              ..  .. ..     ..",
};

void select(Session& ses, int top, int bottom, int text, int background) {
  ses.con.WINDOW(1, top, 80, bottom);
  ses.con.TEXTCOLOR(text);
  ses.con.TEXTBACKGROUND(background);
}

// Writes the lines one after another; the last without a line end, so that the
// panel never scrolls.
template <std::size_t N>
void write_captions(Session& ses, const std::array<std::string_view, N>& lines) {
  ses.con.writeln();  // row 1 stays empty
  for (std::size_t i = 0; i + 1 < N; ++i) ses.con.writeln(lines[i]);
  ses.con.write(lines[N - 1]);
}

}  // namespace

void W1(Session& ses) {
  select(ses, 1, 6, 15, 4);
}
void W7(Session& ses) {
  select(ses, 7, 22, 11, 1);
}

void W23(Session& ses) {
  select(ses, 23, 23, 3, 1);
  ses.con.CLRSCR();
}

void W24(Session& ses) {
  select(ses, 24, 24, 3, 1);
  ses.con.CLRSCR();
}

void W25(Session& ses) {
  select(ses, 25, 25, 10, 4);
  ses.con.CLRSCR();
}

void write_prompt_lines(Session& ses, const PromptLines& lines) {
  W23(ses);
  ses.con.TEXTCOLOR(lines.hint23_colour);
  ses.con.write(lines.hint23);
  W24(ses);
  ses.con.write(lines.hint24);
  W25(ses);
  ses.con.write(lines.prompt);
}

void INPUTDATAWINDOW(Session& ses) {
  W1(ses);
  ses.con.TEXTCOLOR(10);
  ses.con.CLRSCR();
  write_captions(ses, kInputCaptions);
  ses.fields.remember_panel(ses.con.screen(), 1, 6);
}

void OUTPUTDATAWINDOW(Session& ses) {
  W7(ses);
  ses.con.CLRSCR();
  write_captions(ses, kOutputCaptions);
  ses.fields.remember_panel(ses.con.screen(), 7, 22);
}

}  // namespace pilnet
