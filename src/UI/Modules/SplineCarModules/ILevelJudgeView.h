#pragma once

namespace Korvane::UI::Modules::SplineCarModules {

// What the level interface reads of the race: the judge's score and verdicts, and the number of
// crystals the content generator planned.
class ILevelJudgeView {
public:
    virtual ~ILevelJudgeView() = default;
    virtual int Scores() const = 0;
    virtual int Combo() const = 0;
    virtual int ScoreCost() const = 0;
    virtual int GetStarsCount() const = 0;
    virtual bool IsOutro() const = 0;
    virtual int MaxCrystalsCount() const = 0;
};

} // namespace Korvane::UI::Modules::SplineCarModules
