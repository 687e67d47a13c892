#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class Card;

/// Matches cards against an order's requirements written as keywords: "country2", "type3" and
/// "star7" (at least seven stars). A crew meets the keywords exactly when it meets the order's own
/// checks, which decide at dispatch, so that a crew it finds always sails; it serves to find crews
/// quickly.
class KeywordsMatch {
public:
    struct Match {
        std::string key;
        bool success = false;
    };

    /// The keywords of a text, parsed once for many cards.
    struct Keyword {
        enum Kind { Country, Type, Star } kind;
        int value = 0;
        std::string text;
    };
    static std::vector<Keyword> Parse(const std::string& keywords);
    static bool Meets(const Keyword& keyword, const Card& card);

    /// In how many of the three kinds the card meets at least one keyword: 0 to 3.
    static int CalcMatchDegree(const std::string& keywords, const Card& card);
    static int CalcMatchDegree(const std::vector<Keyword>& keywords, const Card& card);
    /// Whether the cards together meet every keyword; reorders them by star, highest first. A card
    /// meets at most one keyword of each kind, as the dispatch counts one captain to each
    /// requirement; two equal keywords need two cards.
    static bool GetKeywordsMatch(const std::string& keywords,
                                 std::vector<std::shared_ptr<Card>>& cards);
    static bool GetKeywordsMatch(const std::vector<Keyword>& keywords,
                                 std::vector<std::shared_ptr<Card>>& cards);

    /// Groups of `chooseNum` positions among `dataNum`, each in rising order. For groups of three
    /// each subset comes once; for pairs some come twice, and of larger groups only some come.
    static std::vector<std::vector<int>> ChooseGroupIndex(int dataNum, int chooseNum);
    static std::vector<std::vector<int>> Choose(const std::vector<int>& datas, int chooseNum);
    /// Walks the groups of `ChooseGroupIndex` in its order without keeping them: a pool of fifty
    /// captains has some twenty thousand groups of three.
    using GroupVisitor = std::function<void(std::span<const int> positions)>;
    static void ForEachGroupIndex(int dataNum, int chooseNum, const GroupVisitor& visit);

    /// The weakest group of `chooseNum` cards of the pool that together meet every keyword: the
    /// least total of stars, and of equals the first that the group builder comes to. Its cards
    /// stand as `GetKeywordsMatch` leaves them, by star, highest first; empty when no group meets
    /// the keywords.
    static std::vector<std::shared_ptr<Card>> FindWeakestGroup(
        const std::vector<Keyword>& keywords, const std::vector<std::shared_ptr<Card>>& pool,
        int chooseNum);

    template <class T>
    static std::vector<std::vector<T>> ChooseGroup(const std::vector<T>& datas, int chooseNum) {
        std::vector<std::vector<T>> groups;
        for (const std::vector<int>& positions : ChooseGroupIndex(int(datas.size()), chooseNum)) {
            std::vector<T>& group = groups.emplace_back();
            for (int position : positions) group.push_back(datas[position]);
        }
        return groups;
    }

private:
    static void ForEachChoice(const std::vector<int>& datas, int chooseNum, std::vector<int>& group,
                              const GroupVisitor& visit);
};
