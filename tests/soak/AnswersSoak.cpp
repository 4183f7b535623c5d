#include "core/Engine.h"
#include "soak/tools/Mutations.h"
#include "soak/tools/RandomUserTest.h"
#include "storage/Json.h"

namespace {

constexpr const char* ANSWERS = "mutated answers";
constexpr int MOST_MUTANTS_OF_AN_ANSWER = 100;
/// Some answers open a panel, and no player gets a pile of those.
constexpr int MOST_NEW_NODES = 200;

long amount()
{
    return share().amount.value_or(500);
}

/// Whatever the random user asks of the API is answered wrongly many times before it is answered rightly.
class AnswersSoak : public RandomUserTest {
    void deliver(const std::string& url, const HttpResponse& answer,
                 const Wiretap::Delivery& delivery) override
    {
        const std::optional<Value> document = parseJson(answer.body);
        const std::string address = url.substr(0, url.find('?'));
        const int nodesBefore = Node::liveCount();
        const std::string figure =
            "of them to " + (document ? address.substr(address.rfind('/') + 1) : "downloads");
        // The calls of the login are made at every start, and would crowd out the others.
        const bool hasHadItsDue = count(figure, 0) > amount() / 6;
        const int mutants = !hasHadItsDue && !chance.oneIn(4) ? MOST_MUTANTS_OF_AN_ANSWER : chance.below(3);
        for (int i = 0; i < mutants && Node::liveCount() < nodesBefore + MOST_NEW_NODES; ++i) {
            delivery({chance.oneIn(20) ? chance.pick({0, 204, 404, 500}) : answer.status,
                      document ? mutatedJson(*document, chance) : mutatedBytes(answer.body, chance)});
            count(ANSWERS);
            count(figure);
        }
        if (!chance.oneIn(8))
            delivery(answer);
    }
};

} // namespace

TEST_F(AnswersSoak, NoAnswerOfTheApiBreaksTheGame)
{
    roam([] { return count(ANSWERS, 0) >= amount(); });
}
