// Cuts a spoken word into its syllables at espeak-ng's phoneme marks: each syllable keeps
// its onset consonants, its vowel (the voiced, steady part that a sung note stretches) and
// the consonants that close it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/soundgen/espeak_engine.h"

namespace hh {

struct SyllableCut {
  std::size_t begin = 0, vowelBegin = 0, vowelEnd = 0, end = 0;  // samples of the speech
};

bool isVowelPhoneme(const std::string& name);

// The word's first audible sample and the end of its last phoneme.
void spokenSpan(const Speech& speech, std::size_t& begin, std::size_t& end);

// False when espeak-ng spoke fewer vowels than `count`; more are merged from the end.
bool cutSyllables(const Speech& speech, std::size_t count, std::vector<SyllableCut>& out);

}  // namespace hh
