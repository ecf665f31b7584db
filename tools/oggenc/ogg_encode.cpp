/*
 * Encodes a whole buffer of float samples into an in-memory Ogg Vorbis stream. Samples go to
 * libvorbis block by block, the packets it finishes go into one Ogg stream, and completed pages
 * are appended to the returned bytes. The three header packets must come first, and the analyser
 * is drained after each block and once more after the end marker.
 */
#include "tools/oggenc/ogg_encode.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace hh {
namespace {

constexpr int streamSerial = 0x48484f47;  // any fixed number keeps the bytes reproducible
constexpr int blockFrames = 4096;

}  // namespace

std::vector<std::uint8_t> encodeOggVorbis(const std::vector<float>& interleaved, int channels,
                                          int rate, float quality) {
  if (channels < 1) return {};
  vorbis_info vi;
  vorbis_info_init(&vi);
  // A nonzero result means libvorbisenc has no mode for this channel count, rate and quality. Only
  // the info struct exists by then, so it alone is cleared.
  if (vorbis_encode_init_vbr(&vi, channels, rate, std::clamp(quality, -0.1f, 1.0f)) != 0) {
    vorbis_info_clear(&vi);
    return {};
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, streamSerial);

  std::vector<std::uint8_t> bytes;
  ogg_page page;
  auto append = [&] {
    bytes.insert(bytes.end(), page.header, page.header + page.header_len);
    bytes.insert(bytes.end(), page.body, page.body + page.body_len);
  };
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  // The headers on pages of their own, as decoders expect.
  while (ogg_stream_flush(&os, &page)) append();

  auto drain = [&] {
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page)) append();
      }
    }
  };
  // Whole frames only: 7 floats in 2 channels make 3 frames and the last float is dropped.
  const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
  for (std::size_t at = 0; at < frames; at += blockFrames) {
    const int n = static_cast<int>(std::min<std::size_t>(blockFrames, frames - at));
    float** buf = vorbis_analysis_buffer(&vd, n);
    for (int i = 0; i < n; ++i) {
      for (int c = 0; c < channels; ++c) {
        buf[c][i] = std::clamp(interleaved[(at + i) * channels + c], -1.0f, 1.0f);
      }
    }
    vorbis_analysis_wrote(&vd, n);
    drain();
  }
  // Zero frames tells libvorbis the input has ended, so the drain after it gets the remaining
  // blocks and the last packet carries the end-of-stream flag.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &page)) append();

  // Cleared in reverse order of set-up, since the block refers to the DSP state and that to the
  // info.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return bytes;
}

}  // namespace hh
