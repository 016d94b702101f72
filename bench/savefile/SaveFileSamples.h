/*
 * Builds a player record and a ranking with fixed contents, new objects on each call, so that
 * benchmarks pack and load equal data without sharing state.
 */
#pragma once
// Filled records as a player's data folder holds them.
#include <memory>
#include <string>

#include "Entities/User/UserData2.h"
#include "Framework/List.h"
#include "Models/DictationQuestion/UserTotalQuestionResult.h"

namespace bench {

using Ranking = game::List<std::shared_ptr<game::UserTotalQuestionResult>>;

// Fields not set here, such as completeCoin, keep the record's own defaults.
inline std::shared_ptr<game::UserData2> FilledUserData()
{
    auto record = std::make_shared<game::UserData2>();
    record->saveDataVersion = 1;
    record->userName = u"かんじ好きの花子";
    record->coin = 1250;
    record->mile = 48210;
    record->playingDays = 214;
    record->loginRewardGotPlayingDays = 214;
    record->lastStartedTimeString = u"2026/12/25 21:04:11";
    record->beforeStartedTimeString = u"2026/12/24 07:55:02";
    record->adHideLimitTimeString = u"2026/12/26 21:00:00";
    // Twenty distinct keys, from pagea for i = 0 to paget for i = 19; with the two tutorial keys
    // below, 22 are set.
    for (int i = 0; i < 20; ++i)
        record->SetKeyValueInt(u"OPENED_OPERATING_INSTRUCTION_page" + std::u16string(1, u'a' + i) + u".html", 1);
    record->SetKeyValueInt(u"TUTORIAL_STATE", 3);
    record->SetKeyValueInt(u"TUTORIAL_STEP", 12);
    return record;
}

inline std::shared_ptr<Ranking> FullRanking()
{
    auto rows = std::make_shared<Ranking>();
    for (int i = 0; i < 5; ++i) {
        auto row = std::make_shared<game::UserTotalQuestionResult>();
        // Points fall by 37 a row: 980, 943, 906, 869, 832, so the rows are already in descending
        // order.
        row->SetPoint(980 - i * 37);
        row->SetUserName(u"かんじ好きの花子");
        row->SetDegree(u"漢字博士");
        rows->Add(row);
    }
    return rows;
}

} // namespace bench
