#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

/// Tweens and callbacks placed on one time line, played as one tween. A tween inside takes its place from where
/// it was added and its own delay; its length counts all its passes (one for an endless tween). A sequence ends
/// when the target of any tween inside it has gone.
///
/// Played forward, each callback runs when its time is reached, once a pass; played backward, none runs.
class Sequence final : public Tween {
public:
    Sequence() { ease = Ease::Linear; }

    /// At the end of what is there now.
    void Append(std::unique_ptr<Tween> tween);

    /// At the beginning; everything else moves on by the tween's length.
    void Prepend(std::unique_ptr<Tween> tween);

    /// At the same time as the tween or interval added last.
    void Join(std::unique_ptr<Tween> tween);

    /// At `seconds` from the beginning; the sequence grows when that ends after it.
    void Insert(double seconds, std::unique_ptr<Tween> tween);

    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(Action<> callback);
    void InsertCallback(double seconds, Action<> callback);

    bool HasLostTarget() const override;
    bool Targets(const Referable& object) const override;

protected:
    void Apply(double localTime, int loop) override;
    void OnRewound() override;

private:
    struct Child {
        double start;
        std::unique_ptr<Tween> tween;
    };

    struct Call {
        double time;
        Action<> callback;
    };

    static double Span(const Tween& tween) { return tween.Delay() + tween.FullDuration(); }
    void Place(double seconds, std::unique_ptr<Tween> tween);
    void Shift(double seconds);
    void Render(double time);
    void RenderChild(Child& child, double time);
    void Jump(double time);

    std::vector<Child> children;
    std::vector<Call> calls;
    double lastStart = 0;
    double renderedTime = -1;
    int renderedLoop = 0;
};
