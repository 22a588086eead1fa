// The game's one sound player. Clips are named after their files in assets/audio/. The two sound switches are read at
// every call, so a change in the settings holds from the next sound on.
#pragma once

#include <string_view>

namespace saltmarrow {

/// A short sound, played by calling it. Tables can hold one; an empty one is silent.
struct SoundEffect {
    // The name without a variant number. It is a bare pointer, so the text must outlive the
    // effect, as a string literal does.
    const char* clip = nullptr;
    // One variant is not the same as none: {"clock", 1} plays "clock-0", while {"clock"} would
    // play "clock".
    int variants = 0; ///< With any, the clips are "clip-0", "clip-1" and so on, and one is picked at random.

    // Draws a variant afresh at each call, and draws nothing while the sound is off or the clip is
    // null.
    void operator()(float volume = 1) const;
    /// Plays one chosen variant; a number out of range plays nothing.
    void playVariant(int index, float volume = 1) const;
};

// Everything is static, so no object is needed. The effects are constants with a call operator:
// `SoundManager::buttonSound()` reads like a function call but plays a clip, and the same constant
// can be stored in a table.
struct SoundManager {
    // Names to hand to changeTrack. None of the music names here is the one it plays at reduced
    // volume, so they sound at full volume.
    static constexpr const char* mainMenuMusic = "mainMenuMusic";
    static constexpr const char* levelSelectionMusic = "levelSelectionMusic";
    // The number is part of each name here, whereas a SoundEffect adds it when it plays. Valid
    // indexes are 0 to 3, and nothing checks them.
    static constexpr const char* gamePlayMusic[] = {"gamePlayMusic-0", "gamePlayMusic-1", "gamePlayMusic-2",
                                                    "gamePlayMusic-3"};

    /// Starts the current track from its beginning, if music is on.
    static void playMusic();
    // Makes this the current track and starts it if music is on. An empty name leaves the present
    // track playing.
    static void changeTrack(std::string_view track);
    // Works whatever the switch says, so music that was started before the switch went off can
    // still be stopped.
    static void stopMusic();
    static void stopEffects();

    // The effects from here to spinStopedSound have no variants and play the same clip each time.
    // Giving one a count changes the name it asks for, from "coinsCount" to "coinsCount-0", so the
    // file has to be renamed with it.
    static constexpr SoundEffect coinsCountSound{"coinsCount"};
    static constexpr SoundEffect coinsThroughSound{"coinsThrough"};
    static constexpr SoundEffect errorBuzzPlaySound{"errorBuzz"};
    static constexpr SoundEffect boxOpeningSound{"boxOpening"};
    static constexpr SoundEffect wafleMachineSound{"wafleSound"};
    static constexpr SoundEffect microWaveMachineSound{"microWaveSound"};
    static constexpr SoundEffect orderGoingSound{"orderGoing"};
    static constexpr SoundEffect orderServeSound{"orderServe"};
    static constexpr SoundEffect cakeOrPiePlaceSound{"cakeOrPiePlace"};
    static constexpr SoundEffect comboActiveSound{"comboActive"};
    static constexpr SoundEffect powerUpActiveSound{"powerUpActive"};
    static constexpr SoundEffect levelButtonAppearSound{"levelButtonAppear"};
    static constexpr SoundEffect upgradeItemSound{"upgradeItem"};
    static constexpr SoundEffect placePlateSound{"placePlate"};
    static constexpr SoundEffect itemRecieveSound{"itemRecieve"};
    static constexpr SoundEffect itemBurntSound{"itemBurnt"};
    static constexpr SoundEffect itemPickSound{"itemPick"};
    static constexpr SoundEffect itemTapSound{"itemTap"};
    static constexpr SoundEffect wrongPickSound{"wrongPick"};
    static constexpr SoundEffect pouringSound{"pouring"};
    static constexpr SoundEffect TeapouringSound{"Teapouring"};
    static constexpr SoundEffect ovenDoorOpenSound{"ovenDoorOpen"};
    static constexpr SoundEffect ovenDoorCloseSound{"ovenDoorClose"};
    static constexpr SoundEffect ovenSound{"oven"};
    static constexpr SoundEffect saucePouringSound{"saucePouring"};
    static constexpr SoundEffect itemThrowSound{"itemThrow"};
    static constexpr SoundEffect golGappyMakingSound{"golGappyMaking"};
    static constexpr SoundEffect typingSound{"typing"};
    static constexpr SoundEffect dosaMakingSound{"dosaMaking"};
    static constexpr SoundEffect iceCreamSound{"iceCream"};
    static constexpr SoundEffect grillingSound{"grilling"};
    static constexpr SoundEffect fishgrillingSound{"fishGrilling"};
    static constexpr SoundEffect grinderSound{"grinder"};
    static constexpr SoundEffect choppingSound{"chopping"};
    static constexpr SoundEffect fryingSound{"frying"};
    static constexpr SoundEffect fryingCompleteSound{"fryingComplete"};
    static constexpr SoundEffect boilingSound{"boiling"};
    // The clip's name is independent of the constant's, and its spelling has to match the file,
    // capital included.
    static constexpr SoundEffect boilingLobsterSound{"Lobsterboiling"};
    static constexpr SoundEffect spiningSound{"spining"};
    static constexpr SoundEffect spinStopedSound{"spinStoped"};

    // From here on each effect has a count, and a plain call chooses among the numbers below it:
    // with 2, "levelComplete-0" or "levelComplete-1".
    static constexpr SoundEffect levelCompleteSound{"levelComplete", 2};
    static constexpr SoundEffect levelFailSound{"levelFail", 1};
    static constexpr SoundEffect popUpSound{"popUp", 2};
    static constexpr SoundEffect popDownSound{"popDown", 2};
    static constexpr SoundEffect buttonSound{"buttons", 2};
    static constexpr SoundEffect coinsSubtractSound{"coinsSubtract", 1};
    static constexpr SoundEffect clockSound{"clock", 1};
    static constexpr SoundEffect customerEnterSound{"customerEnter", 1};
    static constexpr SoundEffect customerLeaveSound{"customerLeave", 1};
    static constexpr SoundEffect sparckleSound{"sparckles", 2};
    static constexpr SoundEffect maleWaitingSound{"maleWaiting", 1};
    static constexpr SoundEffect femaleHappySound{"femaleHappy", 1};
    static constexpr SoundEffect femaleAngrySound{"femaleAngry", 1};
    static constexpr SoundEffect itemCookSound{"itemCook", 2};
    static constexpr SoundEffect itemUnlockSound{"itemUnlock", 1};
    static constexpr SoundEffect trashSound{"trash", 2};
    static constexpr SoundEffect itemPlacedSound{"itemPlaced", 1};

    // Plays at once, unlike coinsAddSound, which waits a frame and then calls this.
    static constexpr SoundEffect coinsAdd{"coinsAdd", 3};
    static constexpr SoundEffect comboSound{"comboSound", 3};
    static constexpr SoundEffect custHappy{"custHappy", 7};
    static constexpr SoundEffect custAngry{"custAngry", 7};
    static constexpr SoundEffect cusSayHello{"cusSayHello", 7};

    /// Sounds in the next frame.
    static void coinsAddSound(float volume = 1);
    // The shortcuts from here on name a fixed variant instead of drawing one. They rely on the
    // counts above: with a single variant left in levelCompleteSound, this one would fall silent
    // without an error.
    static void collectReward(float volume = 1) { levelCompleteSound.playVariant(1, volume); }
    static void loadOrderSound(float volume = 1) { popUpSound.playVariant(0, volume); }
    static void coinsCollectRewardSound(float volume = 1) { coinsAdd.playVariant(2, volume); }
    // The number starts at zero and is neither clamped nor wrapped: 0 to 2 play, and 3 is silent.
    // The volume comes first and has no default, so swapped arguments would still compile.
    static void playComboSounds(float volume, int num) { comboSound.playVariant(num, volume); }
    // For the three customer sounds, 0 to 6 are valid.
    static void CustomerHappySound(float volume, int index) { custHappy.playVariant(index, volume); }
    static void CustomerAngrySound(float volume, int index) { custAngry.playVariant(index, volume); }
    static void CustomerSayHelloSound(float volume, int index) { cusSayHello.playVariant(index, volume); }
};

} // namespace saltmarrow
