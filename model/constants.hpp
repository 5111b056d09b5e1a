// Constants of the network calculations, each the 80-bit extended value nearest
// to the number it stands for. Whole numbers (1, 2, 180, 1000000) are exact in
// any form and are written as they are where they are used.
#pragma once

namespace pilnet {

inline constexpr long double kPi = 3.14159265358979323846264338327950288L;
inline constexpr long double k2Pi = 6.28318530717958647692528676655900577L;
inline constexpr long double k4Pi = 12.5663706143591729538505735331180115L;
inline constexpr long double k6Pi = 18.8495559215387594307758602996770173L;
inline constexpr long double k180OverPi = 57.2957795130823208767981548141051703L;

// RMS from peak and peak from RMS, in the rounded forms the loss model uses:
// their product is 0.99998082, not 1.
inline constexpr long double kRmsOfPeak = 0.7071L;
inline constexpr long double kPeakOfRms = 1.4142L;

// Decibels per neper of a voltage ratio, rounded: not 20 / ln 10 = 8.68589...
inline constexpr long double kDecibelsPerNeper = 8.686L;

}  // namespace pilnet
