#pragma once
#include "plants/PlantBase.h"

// Shields the cells around it: an awake leaf stops a lobbed basketball or a dropping bungee
// zombie aimed at its own cell or one of the eight around it (Block), and takes a lightning
// strike for its neighbours, dying at frame 44 of its block (StruckThis). A sleeping leaf does
// neither. Its own record ({0, 0}: it was struck) goes from the host to the guests.
class Umbrellaleaf : public PlantBase {
public:
    static constexpr int kRaiseFrame = 2;
    static constexpr int kLowerFrame = 44;
    static constexpr int kRaisedOrder = 2000;  // drawn above every unit while raised

    // --- data, in declared order -------------------------------------------------------
    int SortOrder = 0;      // the clip's sorting order, saved at placement
    bool isStruct = false;  // struck by lightning: dies at the end of its block
    int struckCount = 0;    // strikes taken this life, awake or not

    PlantType plantType() const override { return PlantType::Umbrellaleaf; }
    void OnInitForAll() override {
        isStruct = false;
        struckCount = 0;
    }
    void OnInitForPlace() override;
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnlineSynPlant(const SynItem& syn) override;

    // Asked by an attack from above about to land near the leaf: true stops it.
    bool Block();
    // A lightning strike on the leaf; true when it was awake.
    bool StruckThis();

    // The query of the attacks from above (lobbed basketballs, bungee drops): every leaf standing
    // on `target` or on a cell around it (as the main plant or carried by it) is asked, and each
    // awake one raises its block. True when one did: the attack is stopped.
    static bool BlockAt(const Grid* target);
};
