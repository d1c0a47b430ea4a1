/*
 * Digests edit settings so that equal edits match even when the encoder wrote a map's entries in
 * another order. Both public methods encode the settings to JSON and let pairArrays find the byte
 * ranges whose order carries no meaning. fingerprint sorts those ranges before it hashes, while
 * legacyFingerprints hashes every order within a limit, to match digests taken without sorting.
 */
#include "delivery/LiveShare.h"

#include "util/Json.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// 5040 is 7!: one array of seven pairs still fits, an eighth pair goes over.
constexpr std::size_t kMaxOrders = 5040;

struct Pair {
    std::string key, value;
};

// A JSON array whose elements alternate a text key and an object value: the encoding of a map
// with keys that are not plain texts. `begin`..`end` lies between the brackets.
struct PairArray {
    std::size_t begin = 0, end = 0;
    std::vector<Pair> pairs;
};

std::string settingsText(const EditSettings& settings) { return json::encode(settings).value_or(std::string()); }

std::vector<PairArray> pairArrays(const std::string& text) {
    std::vector<PairArray> found;
    bool inString = false;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (inString) {
            // Steps over the escaped character too, so \" does not end the string.
            if (c == '\\') at += 2;
            else {
                if (c == '"') inString = false;
                ++at;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            ++at;
            continue;
        }
        if (c != '[') {
            ++at;
            continue;
        }
        const std::size_t start = at + 1;
        std::vector<std::string_view> elements;
        // Only commas at depth 0 split elements: "a",{"x":1,"y":2} gives two, because the inner
        // comma sits at depth 1.
        std::size_t depth = 0, elementStart = start, end = text.size();
        bool quoted = false;
        for (std::size_t j = start; j < text.size(); ++j) {
            const char d = text[j];
            if (quoted) {
                if (d == '\\') ++j;
                else if (d == '"') quoted = false;
                continue;
            }
            if (d == '"') {
                quoted = true;
            } else if (d == '[' || d == '{') {
                ++depth;
            } else if ((d == ']' || d == '}') && depth > 0) {
                --depth;
            } else if (d == ']' || d == '}') {
                // An empty array adds no element here, as elementStart still equals j.
                if (elementStart < j) elements.emplace_back(text.data() + elementStart, j - elementStart);
                end = j;
                break;
            } else if (d == ',' && depth == 0) {
                elements.emplace_back(text.data() + elementStart, j - elementStart);
                elementStart = j + 1;
            }
        }
        bool isPairs = elements.size() >= 2 && elements.size() % 2 == 0;
        for (std::size_t k = 0; isPairs && k < elements.size(); k += 2)
            isPairs = elements[k].starts_with('"') && elements[k + 1].starts_with('{');
        if (!isPairs) {
            // Resumes just inside the bracket, so a pair array nested in this one is still found.
            at = start;
            continue;
        }
        PairArray array{start, end, {}};
        for (std::size_t k = 0; k < elements.size(); k += 2)
            array.pairs.push_back({std::string(elements[k]), std::string(elements[k + 1])});
        found.push_back(std::move(array));
        // Resumes behind the closing bracket, so the ranges found never overlap and stand in text
        // order.
        at = end + 1;
    }
    return found;
}

std::string join(const std::vector<Pair>& pairs) {
    std::string out;
    for (const Pair& pair : pairs) {
        if (!out.empty()) out += ',';
        out += pair.key + ',' + pair.value;
    }
    return out;
}

// Keeps the first 12 of SHA-256's 32 bytes, which makes 24 hex digits.
std::string digest(const std::string& bytes) {
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
        .left(12)
        .toHex()
        .toStdString();
}

std::vector<std::vector<Pair>> permutations(const std::vector<Pair>& list) {
    // An empty list has one ordering, itself; this also ends the recursion.
    if (list.size() < 2) return {list};
    std::vector<std::vector<Pair>> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::vector<Pair> rest = list;
        rest.erase(rest.begin() + std::ptrdiff_t(i));
        for (auto& ordering : permutations(rest)) {
            ordering.insert(ordering.begin(), list[i]);
            out.push_back(std::move(ordering));
        }
    }
    return out;
}

}  // namespace

std::string LiveShare::fingerprint(const EditSettings& settings) {
    std::string text = settingsText(settings);
    const auto arrays = pairArrays(text);
    // Goes from the last array to the first, so a replacement cannot shift the offsets still to be
    // used.
    for (auto array = arrays.rbegin(); array != arrays.rend(); ++array) {
        auto pairs = array->pairs;
        // Compares raw bytes as unsigned, so the order does not depend on whether char is signed.
        // The keys keep their quotes and escapes, and equal keys keep their written order. Another
        // comparison could change the digest of unchanged settings.
        std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
            return std::lexicographical_compare(a.key.begin(), a.key.end(), b.key.begin(), b.key.end(),
                                                [](char x, char y) { return (unsigned char)x < (unsigned char)y; });
        });
        text.replace(array->begin, array->end - array->begin, join(pairs));
    }
    return "2:" + digest(text);
}

std::set<std::string> LiveShare::legacyFingerprints(const EditSettings& settings) {
    const std::string text = settingsText(settings);
    const auto arrays = pairArrays(text);
    std::size_t orders = 1;
    // Multiplies the factorials of all arrays: three and four pairs give 6 * 24 = 144 orders.
    // Returning at the first excess also keeps the product from overflowing.
    for (const auto& array : arrays)
        for (std::size_t n = 2; n <= array.pairs.size(); ++n)
            if ((orders *= n) > kMaxOrders) return {};
    std::set<std::string> result;
    // Each array keeps its byte length in every order, so the ranges stay valid.
    std::function<void(std::string, std::size_t)> write = [&](std::string bytes, std::size_t remaining) {
        if (remaining == 0) {
            result.insert(digest(bytes));
            return;
        }
        const PairArray& array = arrays[remaining - 1];
        for (const auto& ordering : permutations(array.pairs)) {
            std::string next = bytes;
            next.replace(array.begin, array.end - array.begin, join(ordering));
            write(std::move(next), remaining - 1);
        }
    };
    write(text, arrays.size());
    return result;
}

}  // namespace velmora
