#pragma once

#include <functional>
#include <map>
#include <string>

#include "drive/player.h"

/// What the benchmarks share: a late game to start from, and a process of its own to play it in.
/// docs/performance.md says what each one measures.
class Bench {
public:
    /// Name and value. "ms" is reported as the benchmark's time, and the rest beside it.
    using Figures = std::map<std::string, double>;

    /// Adds a benchmark that is run once, in a fresh process: a process holds one game, and a first
    /// time comes only once. `measure` is given the late game, and has yet to enter it.
    static bool Add(const std::string& name, std::function<Figures(PlayerSetup)> measure);
    /// One benchmark for each page of the game.
    static void AddPages();

    /// Enters the game, dismisses what greets the player, and lets the home screen come to rest.
    static void GoHome(const PlayerSetup& setup);
    static void ClosePages();
    /// Puts the player's five against the next five of the ladder, and starts the fight on screen.
    static void ShowFight();

    /// All of drawing but the painting: the draw list, and new pictures and letters for the card.
    static void Prepare();
    /// Draws the present frame as the window would, waits until the picture is finished, and
    /// makes ready what the window makes between frames.
    static void Draw();

    /// CPU time of the calling thread, and of all threads. Unlike the wall clock, they do not count
    /// what else the machine is busy with.
    static double ThreadMs();
    static double ProcessMs();
    /// Pages of memory that the process has touched for the first time so far.
    static long FreshPages();
    static double WallMs();

    /// The sample that this share of all the samples does not exceed.
    static double Percentile(std::vector<double> samples, double share);
};

/// `MEASURE(Name) { ...; return {{"ms", time}}; }` has the late game in `setup`.
#define MEASURE(name)                                                                      \
    static Bench::Figures Measure##name(PlayerSetup setup);                                \
    [[maybe_unused]] static const bool is##name##Added = Bench::Add(#name, Measure##name); \
    static Bench::Figures Measure##name([[maybe_unused]] PlayerSetup setup)
