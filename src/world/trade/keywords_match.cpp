/*
 * Turns an order's text into keywords and finds cards that meet them together. Parse feeds the
 * matching methods, which share Meets for a single card and MatchingOrder for the sequence in
 * which a card takes keywords. GetKeywordsMatch tests one group; FindWeakestGroup tests the groups
 * that ForEachGroupIndex walks, using bit masks for the same greedy rules. A change to the rules
 * in one of these two must be made in the other as well.
 */
#include "world/trade/keywords_match.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "base/numbers.h"
#include "base/strings.h"
#include "cards/card.h"
#include "cards/global.h"
#include "shell/tools.h"

namespace {

constexpr std::string_view kCountryKeys[] = {"country1", "country2", "country3"};
constexpr std::string_view kTypeKeys[] = {"type1", "type2", "type3"};

/// The order in which a captain looks at the keywords: countries and types as written, then the
/// stars from the highest down. Taking the highest star requirement that each captain meets, the
/// strongest captain first, finds a way to meet them all whenever there is one.
std::vector<size_t> MatchingOrder(const std::vector<KeywordsMatch::Keyword>& keywords) {
    // Sorts indices, not keywords, so callers can still address their own lists by position.
    // "star3;country1;star7" gives 1, 2, 0: the country has the smallest key, then -7 comes before
    // -3.
    std::vector<size_t> order(keywords.size());
    for (size_t j = 0; j < order.size(); ++j) order[j] = j;
    std::ranges::stable_sort(order, {}, [&](size_t j) {
        const auto& keyword = keywords[j];
        return keyword.kind == KeywordsMatch::Keyword::Star ? -keyword.value
                                                            : std::numeric_limits<int>::min();
    });
    return order;
}

}  // namespace

// Empty pieces are skipped, so "country2;star7;" gives two keywords: Country 2 and Star 7.
std::vector<KeywordsMatch::Keyword> KeywordsMatch::Parse(const std::string& keywords) {
    std::vector<Keyword> parsed;
    for (const auto& piece : Split(keywords, ';')) {
        const std::string text(piece);
        if (text.empty()) continue;
        Keyword keyword{.kind = Keyword::Star, .value = 0, .text = text};
        if (std::ranges::find(kCountryKeys, text) != std::end(kCountryKeys)) {
            keyword.kind = Keyword::Country;
            keyword.value = text.back() - '0';
        } else if (std::ranges::find(kTypeKeys, text) != std::end(kTypeKeys)) {
            keyword.kind = Keyword::Type;
            keyword.value = text.back() - '0';
        } else {
            // Anything else asks for stars; a tail that is no number asks for none.
            keyword.value = text.size() > 4 ? ParseInt(text.substr(4)).value_or(0) : 0;
        }
        parsed.push_back(std::move(keyword));
    }
    return parsed;
}

// Country and type must be equal, while a star keyword is a minimum: "star5" is met by a card of
// seven stars.
bool KeywordsMatch::Meets(const Keyword& keyword, const Card& card) {
    switch (keyword.kind) {
        case Keyword::Country: return keyword.value == static_cast<int>(card.GetContry());
        case Keyword::Type: return keyword.value == static_cast<int>(card.GetManagerType());
        case Keyword::Star: return keyword.value <= card.GetStar();
    }
    return false;
}

int KeywordsMatch::CalcMatchDegree(const std::string& keywords, const Card& card) {
    return CalcMatchDegree(Parse(keywords), card);
}

int KeywordsMatch::CalcMatchDegree(const std::vector<Keyword>& keywords, const Card& card) {
    // Indexed by Kind, so the array and the sum must grow with that enum. For
    // "country1;star5;star7", a card of country 1 with seven stars scores 2, since both star
    // keywords count as one kind.
    bool met[3] = {};
    for (const Keyword& keyword : keywords) {
        if (Meets(keyword, card)) met[keyword.kind] = true;
    }
    return int(met[0]) + int(met[1]) + int(met[2]);
}

bool KeywordsMatch::GetKeywordsMatch(const std::string& keywords,
                                     std::vector<std::shared_ptr<Card>>& cards) {
    return GetKeywordsMatch(Parse(keywords), cards);
}

// Cards are sorted even when the match fails. Without keywords the result is true, whatever the
// cards.
bool KeywordsMatch::GetKeywordsMatch(const std::vector<Keyword>& keywords,
                                     std::vector<std::shared_ptr<Card>>& cards) {
    std::vector<Match> matches;
    for (const Keyword& keyword : keywords) matches.push_back({keyword.text, false});
    std::ranges::stable_sort(
        cards, [](const auto& a, const auto& b) { return a->GetStar() > b->GetStar(); });
    // With "star3;star7" and cards of seven and three stars, the written order would spend the
    // stronger card on star3 and leave star7 unmet. Highest first, both are met.
    const std::vector<size_t> order = MatchingOrder(keywords);
    for (const auto& card : cards) {
        std::set<std::string> metByCard;
        bool metAStar = false;
        for (size_t j : order) {
            // The text check makes "country1;country1" take two cards, as one card cannot answer
            // the same text twice.
            if (matches[j].success || metByCard.contains(keywords[j].text)) continue;
            const bool star = keywords[j].kind == Keyword::Star;
            // One star keyword for each card, even where its stars would satisfy several.
            if ((star && metAStar) || !Meets(keywords[j], *card)) continue;
            matches[j].success = true;
            metByCard.insert(keywords[j].text);
            metAStar |= star;
        }
    }
    return std::ranges::all_of(matches, &Match::success);
}

std::vector<std::vector<int>> KeywordsMatch::ChooseGroupIndex(int dataNum, int chooseNum) {
    std::vector<std::vector<int>> groups;
    ForEachGroupIndex(dataNum, chooseNum, [&](std::span<const int> group) {
        groups.emplace_back(group.begin(), group.end());
    });
    return groups;
}

std::vector<std::vector<int>> KeywordsMatch::Choose(const std::vector<int>& datas, int chooseNum) {
    std::vector<std::vector<int>> groups;
    // ForEachChoice erases the second element after each round, which a list of one does not have;
    // groups of two or more stop before that.
    if (chooseNum < 2) return groups;
    std::vector<int> group(chooseNum);
    ForEachChoice(datas, chooseNum, group, [&](std::span<const int> found) {
        groups.emplace_back(found.begin(), found.end());
    });
    return groups;
}

// The span handed to the visitor points into a buffer that the next group overwrites, so a visitor
// that keeps a group must copy it.
void KeywordsMatch::ForEachGroupIndex(int dataNum, int chooseNum, const GroupVisitor& visit) {
    if (chooseNum < 1) return;
    if (chooseNum == 1) {
        // Groups of one are each card alone; the builder below needs two at least.
        for (int i = 0; i < dataNum; ++i) visit(std::span<const int>(&i, 1));
        return;
    }
    std::vector<int> positions(std::max(dataNum, 0));
    for (int i = 0; i < dataNum; ++i) positions[i] = i;
    std::vector<int> group(chooseNum);
    while (std::ssize(positions) >= chooseNum) {
        ForEachChoice(positions, chooseNum, group, visit);
        // The groups led by the first position are done; dropping it makes the next one the
        // leader.
        positions.erase(positions.begin());
    }
}

// Visits groups that start with the first element: the leading chooseNum - 1 elements stay fixed
// while the last place runs over the others, then the second element is dropped and the rest is
// walked again. For 0, 1, 2, 3 in threes this gives 012, 013, then 023. The group buffer must hold
// exactly chooseNum entries.
void KeywordsMatch::ForEachChoice(const std::vector<int>& datas, int chooseNum,
                                  std::vector<int>& group, const GroupVisitor& visit) {
    if (std::ssize(datas) < chooseNum) return;
    std::copy_n(datas.begin(), chooseNum - 1, group.begin());
    for (size_t j = chooseNum - 1; j < datas.size(); ++j) {
        group.back() = datas[j];
        visit(group);
    }
    std::vector<int> rest = datas;
    rest.erase(rest.begin() + 1);
    ForEachChoice(rest, chooseNum, group, visit);
}

std::vector<std::shared_ptr<Card>> KeywordsMatch::FindWeakestGroup(
    const std::vector<Keyword>& keywords, const std::vector<std::shared_ptr<Card>>& pool,
    int chooseNum) {
    std::vector<std::shared_ptr<Card>> weakest;
    if (chooseNum < 1) return weakest;
    if (keywords.size() > 64) {
        // More keywords than the masks below hold: the plain way, group by group.
        int least = std::numeric_limits<int>::max();
        for (auto& group : ChooseGroup(pool, chooseNum)) {
            const int stars = Global::GetAccumStar(group);
            // The cheap star total is compared first. The match also sorts the group, so the one
            // kept already stands by star.
            if (stars < least && GetKeywordsMatch(keywords, group)) {
                least = stars;
                weakest = std::move(group);
            }
        }
        return weakest;
    }
    // What each card meets, and each keyword's text as the first keyword that has it, are worked
    // out once; a group is then tested with a few masks.
    std::vector<int> sameText(keywords.size());
    for (size_t j = 0; j < keywords.size(); ++j) {
        sameText[j] = int(j);
        for (size_t i = 0; i < j; ++i) {
            if (keywords[i].text == keywords[j].text) {
                sameText[j] = int(i);
                break;
            }
        }
    }
    const std::vector<size_t> order = MatchingOrder(keywords);
    uint64_t starKeys = 0;
    for (size_t j = 0; j < keywords.size(); ++j) {
        if (keywords[j].kind == Keyword::Star) starKeys |= uint64_t{1} << j;
    }
    std::vector<uint64_t> meets(pool.size());
    std::vector<int> stars(pool.size());
    for (size_t c = 0; c < pool.size(); ++c) {
        stars[c] = pool[c]->GetStar();
        for (size_t j = 0; j < keywords.size(); ++j) {
            if (Meets(keywords[j], *pool[c])) meets[c] |= uint64_t{1} << j;
        }
    }
    // Shifting a 64-bit value by 64 is undefined, so a full set of keywords is written out
    // directly. With no keywords the mask is 0 and any group covers it.
    const uint64_t all =
        keywords.size() == 64 ? ~uint64_t{0} : (uint64_t{1} << keywords.size()) - 1;
    int least = std::numeric_limits<int>::max();
    std::vector<int> best;
    std::vector<int> byStar(chooseNum);
    ForEachGroupIndex(int(pool.size()), chooseNum, [&](std::span<const int> group) {
        int total = 0;
        uint64_t covered = 0;
        for (int c : group) {
            total += stars[c];
            covered |= meets[c];
        }
        // Only a weaker group can take the place of one found earlier.
        if (total >= least || covered != all) return;
        // The cards by star, highest first, those of equal stars in the group's order.
        for (size_t i = 0; i < group.size(); ++i) {
            size_t at = i;
            // The strict comparison leaves equal stars in place, giving the same order as the
            // stable sort in GetKeywordsMatch.
            for (; at > 0 && stars[byStar[at - 1]] < stars[group[i]]; --at) {
                byStar[at] = byStar[at - 1];
            }
            byStar[at] = group[i];
        }
        uint64_t met = 0;
        for (int c : byStar) {
            uint64_t textsOfCard = 0;
            bool metAStar = false;
            for (size_t j : order) {
                const uint64_t bit = uint64_t{1} << j;
                const uint64_t text = uint64_t{1} << sameText[j];
                // Skips a keyword already met by the group, one whose text this card has already
                // answered, and one this card does not meet.
                if ((met & bit) || (textsOfCard & text) || !(meets[c] & bit)) continue;
                const bool star = (bit & starKeys) != 0;
                if (star && metAStar) continue;
                met |= bit;
                textsOfCard |= text;
                metAStar |= star;
            }
        }
        if (met != all) return;
        least = total;
        // byStar is reused for the next group, so the indices are copied.
        best = byStar;
    });
    // When no group matched, best is still empty and so is the result.
    for (int c : best) weakest.push_back(pool[c]);
    return weakest;
}
