/*
 * Runs a batch from its start to the hand-over. A tap or startJuicer leads to startMaking, which
 * launches makeBatch unless the machine is busy or locked. That routine waits out the batch while
 * the gauge, the frames and a repeated sound run beside it, then stops them and places copies of
 * the hidden product. isWorking is the gate they share: it is set before the wait and cleared
 * after it, so batches don't overlap. upgradeItem sets the batch size and so belongs before the
 * first batch.
 */
#include "stations/machines/Machine.h"

#include "core/kitchen/Tutorial.h"
#include "serving/holders/HolderManager.h"
#include "serving/holders/Product.h"

#include <cmath>

namespace saltmarrow {

namespace {
constexpr float loopedFrameTime = 0.1F;
constexpr int cutsPerPortion = 3;
constexpr float repeatedSoundVolume = 0.5F;
constexpr float repeatedSoundInterval = 0.4F;
} // namespace

void Machine::upgradeItem() {
    if (traits().needsUnlocking) DoActiveItems();
    const int level = upgradeLevel(traits().dish.unlockKey);
    // A fixed batch wins over the upgrades: the fryer makes 3 at any level, while a pie maker at
    // level 2 makes 2 + 1 = 3.
    batchSize = traits().fixedBatch > 0 ? traits().fixedBatch : level + 1;
    product->upgradeItem();
}

void Machine::onTap() {
    if (!isClickable || isWorking) return;
    Tutorial::offTutorial();
    SoundManager::itemTapSound();
    startMaking();
}

void Machine::startMaking() {
    // The check is repeated here because startJuicer comes this way without a tap.
    if (!isWorking && !isLocked) run(makeBatch());
}

void Machine::startJuicer() {
    if (traits().refillsItself) startMaking();
}

void Machine::setTime() {
    timerOfMachine = isInstantCook ? 0 : static_cast<float>(traits().time.get());
}

Routine Machine::makeBatch() {
    const MachineSounds& sounds = traits().sounds;
    setTime();
    isWorking = true;
    sounds.start();
    sounds.running();
    Handle noise;
    if (isInstantCook)
        sounds.instant();
    else if (sounds.repeated.clip)
        noise = run(repeatSound());
    timer->popUp(traits().pop);
    timer->fillOver(timerOfMachine);
    tween(filling).fill(1, timerOfMachine);
    animation->show();
    Handle motion = run(animate());

    // An instant batch with no end delay skips the wait and hands over without suspending. A
    // coffee machine still waits for its end delay.
    if (const float length = timerOfMachine + traits().endDelay; length > 0) co_await seconds(length);

    isWorking = false;
    noise.stop();
    motion.stop();
    animation->hide();
    // Only some machines have a filling. Its tween is killed before the reset, or it could write
    // over the zero.
    if (filling) {
        killTweens(*filling);
        filling->image().fillAmount = 0;
    }
    sounds.end();
    for (int portion = 0; portion < batchSize; ++portion) handOverPortion();
    traits().afterBatch.send(*this);
}

Routine Machine::animate() {
    // Without frames, the remainder below and the share in frameTime would divide by zero.
    if (frames.empty()) co_return;
    const Pacing pacing = traits().pacing;
    const bool goesRound = pacing == Pacing::Looped || pacing == Pacing::Cuts;
    // Cuts keep their place between batches, so a cake that was left half cut is carried on with.
    // The other pacings begin at the first picture.
    if (pacing != Pacing::Cuts) frame = 0;
    // A single pass ends after its last frame and leaves that picture up. The round ones run until
    // makeBatch stops them.
    while (goesRound || frame < frames.size()) {
        animation->image().sprite = frames[frame++ % frames.size()];
        co_await seconds(frameTime());
    }
}

float Machine::frameTime() const {
    const float share = timerOfMachine / static_cast<float>(frames.size());
    switch (traits().pacing) {
    case Pacing::Spread: return share;
    // With 7 seconds and 4 frames, 1.75 becomes 1, so the pass is over after 4 seconds and the
    // last picture stays for the rest.
    case Pacing::WholeSeconds: return std::floor(share);
    // A batch of 2 has 3 * 2 = 6 cuts, so 12 seconds give 2 seconds to each.
    case Pacing::Cuts: return timerOfMachine / static_cast<float>(cutsPerPortion * batchSize);
    case Pacing::Looped: break;
    }
    return loopedFrameTime;
}

Routine Machine::repeatSound() {
    for (;;) {
        traits().sounds.repeated(repeatedSoundVolume);
        co_await seconds(repeatedSoundInterval);
    }
}

void Machine::handOverPortion() {
    Node& portion = product->node().copy().setScale(traits().portionScale);
    Product& made = *portion.get<Product>();
    portion.show();
    holderManager->placeOnTable(made);
}

} // namespace saltmarrow
