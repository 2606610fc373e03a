/*
 * Turns a linear fraction into an eased one and translates eases to and from their names.
 * EaseValue() settles the two ends itself and leaves the open interval between them to Run(),
 * which picks the matching tweeny function. Both name lookups scan one table from the top. A new
 * ease therefore needs an enumerator, a table row and a case in Run().
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <array>
#include <cctype>

namespace engine {
namespace {

using E = tweeny::easing;

// The names view string literals, so a view returned by EaseName() stays valid for the whole run.
struct EaseEntry {
  Ease ease;
  std::string_view name;
};

// The size must match the rows: Linear plus ten families of three. A spare row would be
// zero-filled, pairing Linear with an empty name that ParseEase() would then match.
constexpr std::array<EaseEntry, 31> kEases = {{
    {Ease::Linear, "Linear"},
    {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},         {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},       {Ease::OutQuart, "OutQuart"},       {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InExpo, "InExpo"},         {Ease::OutExpo, "OutExpo"},         {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},         {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"},   {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},     {Ease::OutBounce, "OutBounce"},     {Ease::InOutBounce, "InOutBounce"},
}};

// Each curve runs from 0 to 1, so its result is the eased fraction itself: InQuad at 0.5 gives
// 0.25.
float Run(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return E::linear.run(t, 0.0f, 1.0f);
    case Ease::InQuad: return E::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuad: return E::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuad: return E::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::InCubic: return E::cubicIn.run(t, 0.0f, 1.0f);
    case Ease::OutCubic: return E::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCubic: return E::cubicInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuart: return E::quarticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuart: return E::quarticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuart: return E::quarticInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuint: return E::quinticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuint: return E::quinticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuint: return E::quinticInOut.run(t, 0.0f, 1.0f);
    case Ease::InSine: return E::sinusoidalIn.run(t, 0.0f, 1.0f);
    case Ease::OutSine: return E::sinusoidalOut.run(t, 0.0f, 1.0f);
    case Ease::InOutSine: return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
    case Ease::InExpo: return E::exponentialIn.run(t, 0.0f, 1.0f);
    case Ease::OutExpo: return E::exponentialOut.run(t, 0.0f, 1.0f);
    case Ease::InOutExpo: return E::exponentialInOut.run(t, 0.0f, 1.0f);
    case Ease::InCirc: return E::circularIn.run(t, 0.0f, 1.0f);
    case Ease::OutCirc: return E::circularOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCirc: return E::circularInOut.run(t, 0.0f, 1.0f);
    // Back curves overshoot: InBack at 0.5 is about -0.09. Callers that use the result as an index
    // or a share must clamp it.
    case Ease::InBack: return E::backIn.run(t, 0.0f, 1.0f);
    case Ease::OutBack: return E::backOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBack: return E::backInOut.run(t, 0.0f, 1.0f);
    case Ease::InElastic: return E::elasticIn.run(t, 0.0f, 1.0f);
    case Ease::OutElastic: return E::elasticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutElastic: return E::elasticInOut.run(t, 0.0f, 1.0f);
    case Ease::InBounce: return E::bounceIn.run(t, 0.0f, 1.0f);
    case Ease::OutBounce: return E::bounceOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBounce: return E::bounceInOut.run(t, 0.0f, 1.0f);
  }
  // Reached only by a value that is no enumerator, such as one cast from an integer; it then
  // behaves as Linear.
  return t;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // Equal lengths make the shared index below valid for both views, and rule out a prefix match.
  if (a.size() != b.size()) return false;
  // The casts matter because std::tolower is undefined for negative char values other than EOF.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  // Fixed results keep the ends exact whatever rounding a curve has, and also clamp input outside
  // the range: 1.2 gives 1.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return Run(ease, t);
}

std::string_view EaseName(Ease ease) {
  for (const auto& e : kEases)
    if (e.ease == ease) return e.name;
  // A value missing from the table gets this name. It is written out separately from kDefaultEase,
  // so a change to that constant must be repeated here.
  return "OutQuad";
}

Ease ParseEase(std::string_view name, Ease fallback) {
  // The whole name must match: "outquad" is found, but surrounding spaces lead to the fallback.
  for (const auto& e : kEases)
    if (SameIgnoringCase(e.name, name)) return e.ease;
  return fallback;
}

}  // namespace engine
