#include "world/trade/keywords_match.h"

#include <algorithm>
#include <set>

#include "base/numbers.h"
#include "base/strings.h"
#include "cards/card.h"

namespace {

constexpr std::string_view kCountryKeys[] = {"country1", "country2", "country3"};
constexpr std::string_view kTypeKeys[] = {"type1", "type2", "type3"};

}  // namespace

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

bool KeywordsMatch::GetKeywordsMatch(const std::vector<Keyword>& keywords,
                                     std::vector<std::shared_ptr<Card>>& cards) {
    std::vector<Match> matches;
    for (const Keyword& keyword : keywords) matches.push_back({keyword.text, false});
    std::ranges::stable_sort(
        cards, [](const auto& a, const auto& b) { return a->GetStar() > b->GetStar(); });
    for (const auto& card : cards) {
        std::set<std::string> metByCard;
        for (size_t j = 0; j < keywords.size(); ++j) {
            if (matches[j].success || metByCard.contains(keywords[j].text)) continue;
            if (!Meets(keywords[j], *card)) continue;
            matches[j].success = true;
            metByCard.insert(keywords[j].text);
        }
    }
    return std::ranges::all_of(matches, &Match::success);
}

std::vector<std::vector<int>> KeywordsMatch::ChooseGroupIndex(int dataNum, int chooseNum) {
    std::vector<std::vector<int>> groups;
    if (chooseNum < 1) return groups;
    if (chooseNum == 1) {
        // Groups of one are each card alone; the builder below needs two at least.
        for (int i = 0; i < dataNum; ++i) groups.push_back({i});
        return groups;
    }
    std::vector<int> positions(std::max(dataNum, 0));
    for (int i = 0; i < dataNum; ++i) positions[i] = i;
    while (std::ssize(positions) >= chooseNum) {
        for (auto& group : Choose(positions, chooseNum)) groups.push_back(std::move(group));
        positions.erase(positions.begin());
    }
    return groups;
}

std::vector<std::vector<int>> KeywordsMatch::Choose(const std::vector<int>& datas, int chooseNum) {
    std::vector<std::vector<int>> groups;
    if (chooseNum < 2 || std::ssize(datas) < chooseNum) return groups;
    for (size_t j = chooseNum - 1; j < datas.size(); ++j) {
        std::vector<int> group(datas.begin(), datas.begin() + chooseNum - 1);
        group.push_back(datas[j]);
        groups.push_back(std::move(group));
    }
    std::vector<int> rest = datas;
    rest.erase(rest.begin() + 1);
    if (std::ssize(rest) >= chooseNum) {
        for (auto& group : Choose(rest, chooseNum)) groups.push_back(std::move(group));
    }
    return groups;
}
