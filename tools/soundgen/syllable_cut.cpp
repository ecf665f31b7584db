/*
 * Finds a word's audible span, lists the vowels within it and builds one cut around each vowel
 * group. Each cut closes the one before it, so the syllables cover the span without gaps: the
 * first starts at its beginning and the last runs to its end. The positions are sample indices
 * into the same speech.
 */
#include "tools/soundgen/syllable_cut.h"

#include <algorithm>
#include <cmath>

namespace hh {
namespace {

bool isPause(const std::string& name) {
  return name.empty() || name[0] == '_';
}

struct VowelGroup {
  std::size_t first, last;  // phoneme indices
};

}  // namespace

bool isVowelPhoneme(const std::string& name) {
  if (isPause(name)) return false;
  const std::string vowels = "aAeEiIoOuUV@03";  // espeak-ng's English vowel mnemonics
  return vowels.find(name[0]) != std::string::npos ||
         (name.size() > 1 && name.back() == '-');  // syllabic consonants: "n-", "l-"
}

void spokenSpan(const Speech& speech, std::size_t& begin, std::size_t& end) {
  const std::vector<float>& x = speech.samples;
  begin = 0;
  while (begin < x.size() && std::abs(x[begin]) < 2e-3f) ++begin;
  // Trailing pauses are walked backwards and the earliest of their marks wins; the loop below then
  // trims quiet samples before it.
  end = x.size();
  // The closing pause marks where the word's sound ends; its tail is silence.
  for (auto it = speech.phonemes.rbegin(); it != speech.phonemes.rend(); ++it) {
    if (!isPause(it->name)) break;
    end =
        std::min<std::size_t>(end, static_cast<std::size_t>(std::max<std::int64_t>(it->sample, 0)));
  }
  while (end > begin && std::abs(x[end - 1]) < 2e-3f) --end;
  if (end < begin) end = begin;
}

bool cutSyllables(const Speech& speech, std::size_t count, std::vector<SyllableCut>& out) {
  out.clear();
  if (count == 0) return false;
  std::size_t begin, end;
  spokenSpan(speech, begin, end);
  const std::vector<Phoneme>& ph = speech.phonemes;
  // An index past the last phoneme reads as the span's end, so asking for the mark after a final
  // vowel is valid.
  auto at = [&](std::size_t i) {
    const std::int64_t s = i < ph.size() ? ph[i].sample : static_cast<std::int64_t>(end);
    return std::clamp<std::size_t>(static_cast<std::size_t>(std::max<std::int64_t>(s, 0)), begin,
                                   end);
  };
  // Phonemes from the first pause at or beyond the span's end are left out of the vowel count.
  std::size_t phEnd = ph.size();
  for (std::size_t i = 0; i < ph.size(); ++i) {
    if (isPause(ph[i].name) && at(i) >= end) {
      phEnd = i;
      break;
    }
  }
  std::vector<VowelGroup> groups;
  for (std::size_t i = 0; i < phEnd; ++i) {
    if (!isVowelPhoneme(ph[i].name)) continue;
    groups.push_back({i, i});
  }
  if (groups.size() < count || end <= begin) return false;
  // Extra vowels (a hiatus espeak-ng splits in two) join the syllable before them.
  while (groups.size() > count) {
    // With count 2, vowels at phonemes 1, 3 and 4 become the groups 1-1 and 3-4.
    groups[groups.size() - 2].last = groups.back().last;
    groups.pop_back();
  }
  for (std::size_t k = 0; k < count; ++k) {
    SyllableCut c;
    c.vowelBegin = at(groups[k].first);
    c.vowelEnd = at(groups[k].last + 1);
    if (k == 0) {
      c.begin = begin;
    } else {
      // Between two vowels the last consonant opens the next syllable.
      const std::size_t prevLast = groups[k - 1].last;
      // With vowels at phonemes 1 and 4, phoneme 2 closes the first syllable and 3 opens the
      // second. Adjacent vowels split at the second vowel's own mark.
      const std::size_t onset =
          groups[k].first > prevLast + 1 ? groups[k].first - 1 : groups[k].first;
      c.begin = at(onset);
      out.back().end = c.begin;
    }
    c.end = end;
    out.push_back(c);
  }
  // A separate pass, because a syllable's end is final only after the next one has been cut.
  for (SyllableCut& c : out) {
    c.vowelBegin = std::clamp(c.vowelBegin, c.begin, c.end);
    c.vowelEnd = std::clamp(c.vowelEnd, c.vowelBegin, c.end);
  }
  return true;
}

}  // namespace hh
