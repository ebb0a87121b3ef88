#pragma once

namespace portal_engine {

/// The identifiers of the engine's phrases that the dialogs show by themselves. Those that a module
/// chooses stand in its script.
struct Phrase {
    static constexpr int kMoreGames = 122;
    static constexpr int kPlay = 128;
    static constexpr int kYourName = 137;
    static constexpr int kYourEmail = 138;
    static constexpr int kMessage = 139;
    static constexpr int kFriendsEmail = 141;
    static constexpr int kAlert = 144;
    static constexpr int kError = 145;
    static constexpr int kSignInTitle = 150;
    static constexpr int kOpensNewWindow = 151;
    static constexpr int kNotRegistered = 152;
    static constexpr int kWhyJoin = 153;
    static constexpr int kNickname = 154;
    static constexpr int kPassword = 155;
    static constexpr int kSignIn = 156;
    static constexpr int kJoinNow = 157;
    static constexpr int kSocialSignIn = 158;
    static constexpr int kForgotPassword = 159;
    static constexpr int kSeparatedByComma = 169;
    static constexpr int kSend = 170;
    static constexpr int kInitializing = 173;
    static constexpr int kFullScoreList = 175;
    static constexpr int kPanelSignIn = 189;
    static constexpr int kPanelSignOut = 190;
    static constexpr int kPressSignIn = 192;
    static constexpr int kSubmit = 193;
    static constexpr int kMyScore = 195;
    static constexpr int kSignInToView = 196;
    static constexpr int kShare = 197;
    static constexpr int kPause = 198;
    static constexpr int kMedalsTitle = 199;
    static constexpr int kFriendsScores = 200;
    static constexpr int kMedals = 201;
    static constexpr int kFriendsMedals = 202;
    static constexpr int kMyMedals = 203;
    static constexpr int kChallenge = 208;
    static constexpr int kSendLevel = 211;
    static constexpr int kEnterLevelName = 212;
};

}  // namespace portal_engine
