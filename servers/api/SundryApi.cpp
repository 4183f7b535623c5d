/*
 * Answers the small calls: the game list and the rank shares come from constants, while feedback
 * is read from and added to the player's own account. Messages are stored oldest first and turned
 * round only when a page is listed.
 */
#include "api/SundryApi.h"

#include "Games/Domino/DMGameTypes.h"
#include "Games/Ludo/LDGameTypes.h"
#include "common/Refusal.h"
#include "common/Text.h"
#include "table/MatchTerms.h"

#include <ranges>

namespace standin {

namespace {

constexpr int SUPPORT_ID = 1;
constexpr char SUPPORT_REPLY[] = "Thank you! We read every message, and yours is on our table now.";
constexpr std::size_t LONGEST_FEEDBACK = 100;

} // namespace

Answer listGames(const Form& form)
{
    // Must be present, though the answer does not depend on it.
    form.text("version");
    const auto game = [](int id) { return Json::object({{"gameId", id}, {"royalty", ROYALTY_PERCENT}}); };
    return {Json::array({game(LUDO_GAME_ID), game(DOMINO_GAME_ID)})};
}

Answer listRankShares()
{
    std::vector<Json> ranks;
    // The size before each push gives the place, so ranks count from 1 in the order of the table.
    for (const int percent : LUDO_RANK_PERCENTS)
        ranks.push_back(Json::object({{"rankNum", ranks.size() + 1}, {"rankPercent", percent}}));
    return {Json::array(ranks)};
}

Answer listFeedback(Backend& backend, int playerId, const Form& form)
{
    const std::int64_t pageSize = form.number("pageSize", 1);
    // Pages count from 0: page 2 of size 10 skips 20 messages. Both factors are at most INT32_MAX,
    // so the product fits in 64 bits. A page past the end comes out empty.
    const std::int64_t skipped = form.number("pageIndex") * pageSize;
    const auto newestFirst = backend.accounts.get(playerId).feedback | std::views::reverse;

    std::vector<Json> page;
    for (const FeedbackMessage& message :
         newestFirst | std::views::drop(skipped) | std::views::take(pageSize)) {
        page.push_back(Json::object({{"accountId", message.authorId},
                                     {"content", message.text},
                                     {"feedbackTimeSpan", message.time}}));
    }
    return {Json::array(page)};
}

Answer addFeedback(Backend& backend, int playerId, const Form& form)
{
    // This field and the next are required of the client but not stored.
    form.number("parentMsgId");
    form.text("phoneModel");
    const std::string& text = form.text("content");
    require(characterCount(text) <= LONGEST_FEEDBACK, "content is too long");

    std::vector<FeedbackMessage>& talk = backend.accounts.edit(playerId).feedback;
    // The player's message goes in first, so that the reply counts as the newer one and is listed
    // above it.
    talk.push_back({playerId, text, backend.now()});
    talk.push_back({SUPPORT_ID, SUPPORT_REPLY, backend.now()});
    return {};
}

} // namespace standin
