/*
 * Parses the action, toggle, frame-rule and hook entries of a scene file into plain structs,
 * throwing SceneFileError on the first malformed one. Actions and hooks may be written singly or
 * as a list, and both forms come out as a vector. Toggles and frame rules parse their nested
 * actions through readAction, which hands each step to readStep. The `where` text grows on the way
 * down, so a message points at the exact entry.
 */
#include "playback/scene_file/action_parse.h"

#include <cmath>
#include <utility>

namespace hh::scene_json {
namespace {

using Verb = ActionStep::Verb;

// Verbs written as a bare word, acting on the hotspot itself.
const std::pair<const char*, Verb> kWords[] = {
    {"nothing", Verb::nothing},     {"play", Verb::play},           {"stop", Verb::stop},
    {"rest", Verb::rest},           {"prevFrame", Verb::prevFrame}, {"show", Verb::show},
    {"hide", Verb::hide},           {"sound", Verb::sound},         {"stopSound", Verb::stopSound},
    {"attachTap", Verb::attachTap}, {"detachTap", Verb::detachTap},
};

// Verbs that take a path (or, for the sounds, a pair) as their value.
const std::pair<const char*, Verb> kOnPath[] = {
    {"play", Verb::play},           {"stop", Verb::stop}, {"rest", Verb::rest},
    {"prevFrame", Verb::prevFrame}, {"show", Verb::show}, {"hide", Verb::hide},
};

// The known words joined for the error message: "nothing, play, stop, ...".
std::string words() {
  std::string s;
  for (const auto& [w, v] : kWords) s += (s.empty() ? "" : ", ") + std::string(w);
  return s;
}

// The keys other than "hook" become arguments unchecked, since only the hook's maker knows which
// it takes; those starting with "_" are comments and are dropped. The name is added to `where`, as
// in "...: start (parade)", so that later argument errors show it too.
HookRef readHook(const Json& value, const std::string& where) {
  if (!value.is_object() || !value.contains("hook") || !value["hook"].is_string() ||
      value["hook"].get<std::string>().empty())
    throw SceneFileError(where + ": a hook is written {\"hook\": \"name\", ...}");
  HookRef h;
  h.name = value["hook"].get<std::string>();
  h.where = where + " (" + h.name + ")";
  for (const auto& [key, arg] : value.items()) {
    if (key != "hook" && !key.starts_with("_")) h.args[key] = arg;
  }
  return h;
}

// A step is a bare word, a hook object or an object with one verb. A list inside a list is
// refused, because readAction unpacks only the outer one.
ActionStep readStep(const Json& value, const std::string& where) {
  ActionStep step;
  if (value.is_string()) {
    for (const auto& [w, verb] : kWords) {
      if (value.get<std::string>() == w) {
        step.verb = verb;
        return step;
      }
    }
    throw SceneFileError(where + ": unknown action \"" + value.get<std::string>() + "\" (one of " +
                         words() + ", or {\"hook\": \"name\"})");
  }
  if (!value.is_object())
    throw SceneFileError(where + ": an action is a word, an object or a list");
  // Tested before Fields is opened, as done() would reject the hook's own arguments as unknown
  // keys.
  if (value.contains("hook")) {
    step.verb = Verb::hook;
    step.hook = readHook(value, where);
    return step;
  }
  Fields f(value, where);
  // Counts the verb keys found, since a later one overwrites `step.verb`. {"play": "door",
  // "alpha": 0.5} counts 2 and {} counts 0; both are refused below.
  int verbs = 0;
  for (const auto& [w, verb] : kOnPath) {
    if (!f.has(w)) continue;
    ++verbs;
    step.verb = verb;
    step.on = f.text(w);
  }
  for (const char* w : {"sound", "stopSound"}) {
    if (!f.has(w)) continue;
    ++verbs;
    step.verb = std::string(w) == "sound" ? Verb::sound : Verb::stopSound;
    step.pair = f.text(w);
  }
  for (const char* w : {"setFlag", "clearFlag"}) {
    if (!f.has(w)) continue;
    ++verbs;
    step.verb = std::string(w) == "setFlag" ? Verb::setFlag : Verb::clearFlag;
    step.flag = f.text(w);
  }
  if (f.has("stopAt")) {
    ++verbs;
    step.verb = Verb::stopAt;
    step.frame = f.whole("stopAt", 1);
  }
  if (f.has("playFrom")) {
    ++verbs;
    step.verb = Verb::playFrom;
    step.frame = f.whole("playFrom", 1);
  }
  if (f.has("alpha")) {
    ++verbs;
    step.verb = Verb::alpha;
    step.value = f.number("alpha");
    if (step.value < 0 || step.value > 1) f.fail("alpha", "must lie between 0 and 1");
  }
  if (verbs != 1) throw SceneFileError(where + ": an action object names exactly one verb");
  // The path verbs have already filled `step.on` with their value, and text() never returns an
  // empty string, so a non-empty `on` here means a second target. {"stopAt": 5, "on": "door"}
  // gives frame 5 on "door"; without "on" the path stays empty and means the hotspot's clip.
  if (f.has("on")) {
    if (!step.on.empty() || step.verb == Verb::sound || step.verb == Verb::stopSound ||
        step.verb == Verb::setFlag || step.verb == Verb::clearFlag)
      f.fail("on", "only stopAt, playFrom and alpha take \"on\"");
    step.on = f.text("on");
  }
  f.done();
  return step;
}

}  // namespace

// In a list, the second step of "...: end" reports itself as "...: end[1]". An empty list gives an
// action without steps.
Action readAction(const Json& value, const std::string& where) {
  Action action;
  if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i)
      action.push_back(readStep(value[i], where + "[" + std::to_string(i) + "]"));
  } else {
    action.push_back(readStep(value, where));
  }
  return action;
}

std::vector<HookRef> readHooks(const Json& value, const std::string& where) {
  std::vector<HookRef> hooks;
  if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i)
      hooks.push_back(readHook(value[i], where + "[" + std::to_string(i) + "]"));
  } else {
    hooks.push_back(readHook(value, where));
  }
  return hooks;
}

// Takes over the tap object the caller has opened and finishes it with done(), so the caller must
// have read any other key of its own before this call. Both branches are required, as raw() throws
// on a missing key.
Toggle readToggle(Fields& tap) {
  Toggle t;
  t.flag = tap.text("toggle");
  t.whenOff = readAction(tap.raw("whenOff"), tap.where() + ": whenOff");
  t.whenOn = readAction(tap.raw("whenOn"), tap.where() + ": whenOn");
  tap.done();
  return t;
}

// Unlike actions and hooks, a single rule must still be wrapped in a list. The rules keep their
// file order.
std::vector<FrameRule> readRules(const Json& value, const std::string& where) {
  if (!value.is_array()) throw SceneFileError(where + ": must be a list of {\"at\", \"do\"}");
  std::vector<FrameRule> rules;
  for (std::size_t i = 0; i < value.size(); ++i) {
    Fields f(value[i], where + "[" + std::to_string(i) + "]");
    FrameRule r;
    r.frames = f.frames("at");
    r.action = readAction(f.raw("do"), f.where() + ": do");
    f.done();
    rules.push_back(std::move(r));
  }
  return rules;
}

}  // namespace hh::scene_json
