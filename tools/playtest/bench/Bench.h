// The benchmark's figures. Each is measured beside its floor, where it has one, and held against its bar.
#pragma once

#include "playtest/Session.h"

#include <optional>

namespace saltmarrow::bench {

struct Figure {
    std::string name;
    const char* unit;
    double measured;
    double bar;
    std::optional<double> floor;
};

using Figures = std::vector<Figure>;

/// The value that this share of the samples does not exceed.
double percentile(std::vector<double> samples, double share);

// In this process, in a window.
Figures measureMemory(const Session::Options& options);
Figures measureFrames(const Session::Options& options);
Figures measureLogic(const Session::Options& options);
Figures measureSceneChanges(const Session::Options& options);

// By running other programs.
Figures measureLaunch(const Session::Options& options);
Figures measureInstalledSize(const Session::Options& options);
Figures measureCleanBuild(const Session::Options& options);
double emptyWindowMegabytes();

} // namespace saltmarrow::bench
