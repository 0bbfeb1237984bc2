/*
 * Offers interchangeable curves behind one virtual call, so code holding an Easing reference or
 * pointer need not know which formula it runs. The named curves are final classes nested in the
 * base, with their formulas in Easing.cpp. The back and elastic ones add public fields that shape
 * the overshoot or the swing. Curve differs: it holds data of its own, has no shared instance and
 * is defined inline.
 */
#pragma once
// The easing curves of the tween engine: each maps a cycle's raw progress (0 at the start, 1 at
// the end) to the factor applied to the tween's value range. Named curves are stateless apart
// from their fixed parameters, so each has one shared instance (Easing::OutQuad::inst) that
// tweens point at; Easing::Curve wraps an authored curve and is built once per owner.
// Values outside 0..1 go through the same formulas, unclamped.
#include <utility>

#include "engine/animation/AnimationCurve.h"

namespace game {

class Easing {
public:
    // Lets an owner delete a Curve through a pointer to Easing.
    virtual ~Easing() = default;
    virtual float Evaluate(float value) const = 0;

    // Only named here, because a class cannot derive from Easing until Easing is complete; the
    // definitions follow below.
    class Linear;
    class InQuad;
    class OutQuad;
    class InOutQuad;
    class InCubic;
    class OutCubic;
    class InOutCubic;
    class InQuart;
    class OutQuart;
    class InOutQuart;
    class InQuint;
    class OutQuint;
    class Out6;
    class InOutQuint;
    class InSine;
    class OutSine;
    class InOutSine;
    class InExpo;
    class OutExpo;
    class InOutExpo;
    class InCirc;
    class OutCirc;
    class InOutCirc;
    class ChainsawPosY;
    class ChainsawPosZ;
    class InBack;
    class OutBack;
    class InOutBack;
    class InElastic;
    class OutElastic;
    class InOutElastic;
    class InBounce;
    class OutBounce;
    class InOutBounce;
    class Curve;
};

class Easing::Linear final : public Easing {
public:
    static Linear inst;
    float Evaluate(float value) const override;
};

class Easing::InQuad final : public Easing {
public:
    static InQuad inst;
    float Evaluate(float value) const override;
};

class Easing::OutQuad final : public Easing {
public:
    static OutQuad inst;
    float Evaluate(float value) const override;
};

class Easing::InOutQuad final : public Easing {
public:
    static InOutQuad inst;
    float Evaluate(float value) const override;
};

// A higher power holds back longer: at 0.5 the In curves from quad to quint give 0.25, 0.125,
// 0.0625 and 0.03125, and the Out curves give 1 minus those.
class Easing::InCubic final : public Easing {
public:
    static InCubic inst;
    float Evaluate(float value) const override;
};

class Easing::OutCubic final : public Easing {
public:
    static OutCubic inst;
    float Evaluate(float value) const override;
};

class Easing::InOutCubic final : public Easing {
public:
    static InOutCubic inst;
    float Evaluate(float value) const override;
};

class Easing::InQuart final : public Easing {
public:
    static InQuart inst;
    float Evaluate(float value) const override;
};

class Easing::OutQuart final : public Easing {
public:
    static OutQuart inst;
    float Evaluate(float value) const override;
};

class Easing::InOutQuart final : public Easing {
public:
    static InOutQuart inst;
    float Evaluate(float value) const override;
};

class Easing::InQuint final : public Easing {
public:
    static InQuint inst;
    float Evaluate(float value) const override;
};

class Easing::OutQuint final : public Easing {
public:
    static OutQuint inst;
    float Evaluate(float value) const override;
};

// Not the next step after OutQuint, which mirrors a fifth power; this one takes a root and gives
// about 0.89 at 0.5.
class Easing::Out6 final : public Easing {
public:
    static Out6 inst;
    float Evaluate(float value) const override;
};

class Easing::InOutQuint final : public Easing {
public:
    static InOutQuint inst;
    float Evaluate(float value) const override;
};

// Gentler than the quadratic: about 0.29 at 0.5, against 0.71 for OutSine.
class Easing::InSine final : public Easing {
public:
    static InSine inst;
    float Evaluate(float value) const override;
};

class Easing::OutSine final : public Easing {
public:
    static OutSine inst;
    float Evaluate(float value) const override;
};

class Easing::InOutSine final : public Easing {
public:
    static InOutSine inst;
    float Evaluate(float value) const override;
};

class Easing::InExpo final : public Easing {
public:
    static InExpo inst;
    float Evaluate(float value) const override;
};

class Easing::OutExpo final : public Easing {
public:
    static OutExpo inst;
    float Evaluate(float value) const override;
};

class Easing::InOutExpo final : public Easing {
public:
    static InOutExpo inst;
    float Evaluate(float value) const override;
};

// Slow for long and then very steep: 0.5 gives only about 0.13, and the slope grows without limit
// towards 1.
class Easing::InCirc final : public Easing {
public:
    static InCirc inst;
    float Evaluate(float value) const override;
};

class Easing::OutCirc final : public Easing {
public:
    static OutCirc inst;
    float Evaluate(float value) const override;
};

class Easing::InOutCirc final : public Easing {
public:
    static InOutCirc inst;
    float Evaluate(float value) const override;
};

// This curve and ChainsawPosZ do not run from 0 to 1 and take negative values, so they cannot
// simply stand in for the others.
class Easing::ChainsawPosY final : public Easing {
public:
    static ChainsawPosY inst;
    float Evaluate(float value) const override;
};

class Easing::ChainsawPosZ final : public Easing {
public:
    static ChainsawPosZ inst;
    float Evaluate(float value) const override;
};

class Easing::InBack final : public Easing {
public:
    static InBack inst;
    float Evaluate(float value) const override;

    // Strength of the pull below 0 at the start. The default dips by about 10 % of the range; 0
    // would leave a plain cube.
    float jump = 1.70158f;
};

class Easing::OutBack final : public Easing {
public:
    static OutBack inst;
    float Evaluate(float value) const override;

    // The same strength applied at the end, where the curve passes 1 by about 10 % before it
    // settles.
    float jump = 1.70158f;
};

class Easing::InOutBack final : public Easing {
public:
    static InOutBack inst;
    float Evaluate(float value) const override;

    float jump = 1.70158f;
    // Multiplies jump to about 2.595. Each half is only half as tall, and this factor brings its
    // overshoot back to about 10 % of the full range.
    float m = 1.525f;
};

class Easing::InElastic final : public Easing {
public:
    static InElastic inst;
    float Evaluate(float value) const override;

    // The progress at which the swing is pinned to its end value, counted from the finish in this
    // In form. It also stretches the decay and the period, and it is a divisor, so it must not be
    // 0.
    float dispersion = 1.0f;
    // Base of the decay: at 2 the swing halves with each tenth of dispersion. It must be above 1
    // for the swing to die away.
    float power = 2.0f;
    // Period of the swing as a share of dispersion, so the defaults give one wave per 0.3 of
    // progress. Also a divisor.
    float scale = 0.3f;
};

class Easing::OutElastic final : public Easing {
public:
    static OutElastic inst;
    float Evaluate(float value) const override;

    float dispersion = 1.0f;
    float power = 2.0f;
    float scale = 0.3f;
};

class Easing::InOutElastic final : public Easing {
public:
    static InOutElastic inst;
    float Evaluate(float value) const override;

    float dispersion = 1.0f;
    float power = 2.0f;
    float scale = 0.3f;
    // Chooses between the raw swing in both halves and a joined curve from 0 to 1; the raw form is
    // the default.
    bool wobble = true;
};

// The bounces come first and grow, since this is OutBounce turned round in both axes.
class Easing::InBounce final : public Easing {
public:
    static InBounce inst;
    float Evaluate(float value) const override;
};

class Easing::OutBounce final : public Easing {
public:
    static OutBounce inst;
    float Evaluate(float value) const override;
};

class Easing::InOutBounce final : public Easing {
public:
    static InOutBounce inst;
    float Evaluate(float value) const override;
};

// The authored curve's value at the progress; it need not start at 0 nor end at 1.
class Easing::Curve final : public Easing {
public:
    // Takes the curve by value and moves it in, so the object keeps its own.
    explicit Curve(engine::AnimationCurve animationCurve) : animationCurve(std::move(animationCurve)) {}
    float Evaluate(float value) const override { return animationCurve.Evaluate(value); }

    engine::AnimationCurve animationCurve;
};

}  // namespace game
