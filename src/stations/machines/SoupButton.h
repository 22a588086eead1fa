// The soup pot as a button: each tap ladles one bowl.
#pragma once

#include "engine/input/TapHandler.h"

namespace saltmarrow {

class Jug;

class SoupButton : public TapHandler {
public:
    Link<Jug> pot;
    Link<Node> particlesSoup;

    /// Outside the buffets, soup comes after the tutorial has introduced the lemon drink.
    static bool isOnTheMenu();

    void onTap() override { OnSoupGlassesClicked(); }

private:
    void OnSoupGlassesClicked();
};

} // namespace saltmarrow
