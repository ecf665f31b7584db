// What the asset generator uses to make the app's sounds: the two recordings of each song,
// the effect sounds, and their Ogg Vorbis encoding. All audio is 48 kHz interleaved stereo.
//
//   RenderedSong song;
//   if (!renderSongFile("assets/songs/jingle_bells.json", song, error)) fail(error);
//   pack(song.recordingAsset, encodeOggVorbis(song.sung, recordingQuality));
//   pack(song.instrumentalAsset, encodeOggVorbis(song.instrumental, recordingQuality));
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/oggenc/ogg_encode.h"
#include "tools/soundgen/effect_render.h"
#include "tools/soundgen/song_render.h"

namespace hh {

constexpr float recordingQuality = 0.3f;
constexpr float effectQuality = 0.3f;

// False when the file is unreadable or a lyric line misses its cue (then `error` names the
// song, the cue's bucket and the times, one failure per line).
inline bool renderSongFile(const std::string& jsonPath, RenderedSong& out, std::string& error) {
  return renderSongFile(jsonPath, SongRenderOptions{}, out, error);
}

}  // namespace hh
