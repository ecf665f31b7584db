// Stand-in artwork and sounds for every symbol the shell creates, the test song's symbols and
// its scene movies, written once per test process into a folder of their own.
//
// Library (origins at the top-left corner unless noted; sizes in pixels):
//   displayBg a 200-frame clip of a 1600×1000 picture; homeBg, selScrBg 1600×1000;
//   homeLogo 810×300; homeChar 540×600; homePlayBtn 300×200; homeTree 600×600;
//   btnHelp 100×100; btnBack 120×100;
//   btnKaraoke a 6-frame 200×200 clip resting on frame 1 (its "off" look, frames 1-3) and on
//   frame 4 (its "on" look, frames 4-6);
//   allMainThumbs 1200×500: thumb1..thumb3, 400×500 each, side by side;
//   dialogbox 1600×1000 with its origin at its centre: mc_cover (all of it) under the panel,
//   btndialogyes at (-300, 50) and btndialogno at (100, 50), 200×100 each;
//   the background tracks merry_christmas_instrumental, JingleBellsInstrument and
//   _12DAYS_INSTR_211014 (kTrackSeconds long);
//   the test song's songHomeBtn 100×100, songMenuBtn and songReplayBtn 200×120,
//   songLyricLine 1000×100, and its recordings song_sung and song_instrumental;
//   the help screen's and the gate's stand-ins.
// Scene movies MerryChristmas, 12DOCscenes and jingleBells: a root of three frames, scene1,
// scene2 and endscreen, each a 1280×800 picture.
#pragma once

#include <string>

#include "platform/assets/pack_data.h"

namespace hh::test {

inline constexpr const char* kTrackNames[3] = {"merry_christmas_instrumental",
                                               "JingleBellsInstrument", "_12DAYS_INSTR_211014"};
inline constexpr double kTrackSeconds[3] = {3.0, 3.5, 4.0};
inline constexpr double kRecordingSeconds = 5.0;

PackData shellLibraryPack();
PackData testSongMoviePack(const std::string& movie);

// The folder with library.hhp and the three movies; removed when the process ends.
const std::string& shellAssetsDir();

}  // namespace hh::test
