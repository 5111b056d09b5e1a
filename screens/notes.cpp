#include "screens/notes.hpp"

#include <array>
#include <initializer_list>
#include <string_view>

#include "screens/menu_key.hpp"
#include "screens/prose.hpp"
#include "screens/quit_program.hpp"
#include "screens/regions.hpp"

namespace pilnet {
namespace {

// Page 1, rows 2-6, 8-13 and 15-23.
constexpr std::array<std::string_view, 5> kLowPassFilter = {
    " The network is also a low-pass filter: it attenuates the harmonics of the",
    " carrier that the amplifying device produces when it runs in class AB or C,",
    " where the device's current flows in pulses rich in harmonics. The Pi-L is",
    " chosen here over the simpler Pi network or a plain tuned tank because its",
    " added L section gives it much greater harmonic rejection.",
};

constexpr std::array<std::string_view, 6> kWhatTheRejectionMeans = {
    " The harmonic rejection shown is relative to the carrier-frequency voltage at",
    " the network's input; how much harmonic power reaches the load also depends on",
    " how much harmonic voltage the amplifier itself produces. The calculation",
    " assumes that the network is terminated at the harmonics by the same load",
    " resistance as at the fundamental. A real feedline's impedance at the harmonics",
    " is indeterminate, so the computed levels are approximations.",
};

constexpr std::array<std::string_view, 9> kTwoPhaseAngles = {
    " Once the power and voltage ratings are entered, two degrees of freedom remain:",
    " the phase delays of the Pi and of the L section. The phase delay itself rarely",
    " matters, but the two angles give indirect control of the harmonic rejection,",
    " or lead to more practical L and C values. An L-section delay of 0 degrees",
    " reduces the circuit to an ordinary Pi tank, while high angles can give good",
    " rejection in theory but call for coils of impractical inductance and low Q.",
    " On the design screen the keys 7 and 8 step the Pi angle, 9 and 0 the L angle:",
    " try a few and watch the component values, the losses and the rejection change",
    " together.",
};

// Page 2, rows 2-7, 9-10, 12-15 and 17-23.
constexpr std::array<std::string_view, 6> kWhy135Degrees = {
    " 135 degrees of Pi-section phase shift is a useful value. Around it the tuning",
    " and loading controls hardly interact: C2 can set the anode or plate load",
    " resistance over a fair range with negligible effect on the load angle, so the",
    " amplifier stays in tune without going back and forth between C1 and C2. This",
    " is why the hint for the Pi-section phase shift suggests 135 degrees as the",
    " value to start from.",
};

constexpr std::array<std::string_view, 2> kLinkingL2ToC2 = {
    " Linking L2 mechanically to C2, so that both change together, extends further",
    " the range of load resistances that can be matched before retuning is needed.",
};

constexpr std::array<std::string_view, 4> kOperatingQ = {
    " The voltage at the device's output should be a good sine wave, that is, its",
    " harmonic content should stay low. For that the operating Q of the equivalent",
    " tank should ideally be no less than 7 or 8; to keep the loss in L1 down it is",
    " normally no more than about 12.",
};

constexpr std::array<std::string_view, 7> kRealCoils = {
    " In practice the theoretical L and C values do not give exactly the ideal load",
    " resistance, mainly because of the coils' intrinsic Q. In its enclosure, the",
    " coil of a 50-watt, 2 MHz amplifier typically has a Q of 150 to 250. Q rises",
    " with frequency for the same coil size, and with the coil's physical size, so",
    " the coil of a 1500-watt, 30 MHz amplifier might reach 500 to 800, though the",
    " highest values need a screening enclosure much larger than the coil. The",
    " program ignores the losses in C1 and C2.",
};

static_assert(fits_a_row(kLowPassFilter) && fits_a_row(kWhatTheRejectionMeans) &&
              fits_a_row(kTwoPhaseAngles) && fits_a_row(kWhy135Degrees) &&
              fits_a_row(kLinkingL2ToC2) && fits_a_row(kOperatingQ) && fits_a_row(kRealCoils));

constexpr std::string_view kPage1Menu = " M(ore notes),  Q(uit program) ....  ";
constexpr std::string_view kPage2Menu =
    " E(nter data now),  B(ack to introduction),  Q(uit program) ....  ";

// Paints rows 1 to 24 (row 1 empty, the last paragraph ending on row 23) and
// puts the page's menu on the prompt line.
void show_page(Session& ses, std::initializer_list<Paragraph> paragraphs, std::string_view menu) {
  Console& con = ses.con;
  con.WINDOW(1, 1, 80, 24);
  con.TEXTCOLOR(11);
  con.TEXTBACKGROUND(0);
  con.CLRSCR();
  con.writeln();
  write_paragraphs(con, paragraphs);
  W25(ses);
  con.write(menu);
}

}  // namespace

void NOTES(Session& ses) {
  show_page(ses, {kLowPassFilter, kWhatTheRejectionMeans, kTwoPhaseAngles}, kPage1Menu);
  read_menu_key(ses, "MQ");
  if (ses.s.CHOICE == 'Q') QUITPROGRAM(ses.con);

  show_page(ses, {kWhy135Degrees, kLinkingL2ToC2, kOperatingQ, kRealCoils}, kPage2Menu);
  read_menu_key(ses, "BEQ");
  if (ses.s.CHOICE == 'Q') QUITPROGRAM(ses.con);
}

}  // namespace pilnet
