/*
 * Fills glasses with one coroutine per pour. jugFillGlass decides whether a pour may start, pour
 * runs the preparation, the gauge and the filling, and glassFilled serves what is ready and, on a
 * jug that refills itself, starts the next empty, unlocked glass. Pours may overlap, so the jug
 * keeps counts of them instead of flags.
 */
#include "stations/machines/Jug.h"

#include "core/data/ItemsEconomy.h"
#include "serving/holders/Glass.h"
#include "stations/Gauge.h"

#include <algorithm>

namespace saltmarrow {

namespace {
constexpr float travelTime = 0.3F;
constexpr float tiltTime = 0.1F;
constexpr float pouringAngle = -45;
/// A waffle stays in its iron a little longer than the gauge runs.
constexpr float waffleRestTime = 1;
constexpr GaugePop gaugePop{2, 2.5F};
} // namespace

void Jug::upgradeItem() {
    for (const auto& glass : glasses) {
        glass->upgradeItem();
        // An iron is bought together with its waffle.
        if (traits().filling == Filling::Baked) originalJuicer->setActive(!glass->isLocked);
        if (traits().refillsItself()) jugFillGlass(*glass);
    }
}

void Jug::jugFillGlass(Glass& glass) {
    // A ladled filling is held up only by its own glass; other jugs refuse only if they are
    // limited to one pour at a time. A refused call does nothing.
    const bool isBusy = traits().filling == Filling::Ladled ? glass.isWorking : traits().oneAtATime && isWorking();
    if (!isBusy && !glass.isFilled && !glass.isLocked) run(pour(glass));
}

Routine Jug::pour(Link<Glass> glass) {
    const Filling filling = traits().filling;
    const bool baked = filling == Filling::Baked;
    traits().sound();
    ++poursUnderWay;
    // Marked before the first wait, so a call during the preparation already finds this glass
    // busy.
    glass->isWorking = true;
    co_await prepare(glass);

    const auto time = static_cast<float>((baked ? ItemsEconomy::TIMER_OF_WAFLE : ItemsEconomy::TIMER_OF_JUICER).get());
    ++streams;
    poringImages->show();
    glass->timer->popUp(gaugePop);
    glass->timer->fillOver(time, Gauge::Exit::Linger);
    if (traits().refillsItself()) glass->riseOver(time);
    co_await seconds(baked ? time + waffleRestTime : time);

    // With two pours running, the first to end leaves the count at 1 and the picture stays; the
    // last one hides it.
    poringImages->setActive(--streams > 0);
    glass->fill();
    tween(originalJuicer).rotate(0, tiltTime);
    co_await seconds(tiltTime);

    if (baked) {
        originalJuicer->image().sprite = openWafleImage;
        glass->fullPicture->show();
    }
    // Released before glassFilled, which may start the next pour and must not find this one still
    // counted.
    --poursUnderWay;
    glass->isWorking = false;
    glassFilled();
}

Routine Jug::prepare(Link<Glass> glass) {
    switch (traits().filling) {
    case Filling::Ladled: co_return;
    case Filling::Poured: break;
    case Filling::Carried:
        poringImages->setWorldPosition(glass->node().worldPosition());
        tween(originalJuicer).move(glass->positionOfJug, travelTime).rotate(pouringAngle, tiltTime);
        break;
    case Filling::Baked:
        originalJuicer->image().sprite = CloseWafleImage;
        glass->emptyPicture->hide();
        glass->fullPicture->hide();
        break;
    }
    // Covers the move and the tilt, 0.4 seconds together. Poured and Baked wait as long, while
    // Ladled has already returned.
    co_await seconds(travelTime + tiltTime);
}

void Jug::glassFilled() {
    serveAutoGlassOfJug();
    if (!traits().refillsItself()) return;
    const auto next =
        std::ranges::find_if(glasses, [](const auto& glass) { return !glass->isFilled && !glass->isLocked; });
    // The chain of refills ends when every glass is full or locked, and a carried jug then goes
    // back to its place.
    if (next != glasses.end())
        jugFillGlass(**next);
    else
        placeJugOnOriginalPlace();
}

void Jug::serveAutoGlassOfJug() {
    for (const auto& glass : glasses) glass->serveAuto();
}

void Jug::placeJugOnOriginalPlace() {
    if (traits().filling == Filling::Carried) tween(originalJuicer).move(restPosition, travelTime);
}

} // namespace saltmarrow
