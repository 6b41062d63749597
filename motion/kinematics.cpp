#include "kinematics.h"

#include "numbertext.h"
#include "storeresult.h"
#include "units.h"

namespace motion {

Outcome computePhases(MotionState &state)
{
    for (int k = kFirstPhase; k <= kLastPhase; ++k) {
        if (!state.PhaseReady[k])
            continue;
        const long double dt = static_cast<long double>(state.Time[k]) - state.Time[k - 1];
        // Uniform acceleration from the state at the end of phase k-1:
        // s(k) = s(k-1) + v(k-1)·dt + a·dt²/2, solved for a.
        const long double accel =
            ((state.Distance[k] - state.Speed[k - 1] * dt) - state.Distance[k - 1]) * 2 / (dt * dt);
        if (!storeResult(state.Accel[k], accel))
            return Outcome::Overflow;
        // The end speed uses the acceleration as stored.
        const long double speed = state.Accel[k] * dt + state.Speed[k - 1];
        if (!storeResult(state.Speed[k], speed))
            return Outcome::Overflow;
    }
    return Outcome::Done;
}

namespace {

// The precision of the value table: up to five integer digits in fixed form.
constexpr int kValueTablePrecision = 5;

std::string valueText(double value, std::string_view unit, const Separators &separators)
{
    std::string text = formatNumberText(value, kValueTablePrecision, separators);
    text += ' ';
    text += unit;
    return text;
}

} // namespace

ValueTableTexts valueTableTexts(const MotionState &state, const Separators &separators)
{
    ValueTableTexts texts;
    const std::string_view s = unitNames(Quantity::Time).base;
    const std::string_view m = unitNames(Quantity::Distance).base;
    const std::string_view mps = unitNames(Quantity::Speed).base;
    texts[0] = valueText(state.Time[0], s, separators);
    texts[1] = valueText(state.Distance[0], m, separators);
    texts[2] = valueText(state.Speed[0], mps, separators);
    for (int k = kFirstPhase; k <= kLastPhase; ++k) {
        const int first = 3 + 4 * (k - 1);
        texts[first] = valueText(state.Time[k], s, separators);
        texts[first + 1] = valueText(state.Distance[k], m, separators);
        texts[first + 2] = valueText(state.Speed[k], mps, separators);
        texts[first + 3] = valueText(state.Accel[k], kAccelerationUnit, separators);
    }
    return texts;
}

} // namespace motion
