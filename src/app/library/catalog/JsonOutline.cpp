/*
 * Finds the brackets, commas and colons of a JSON text that stand outside its strings and records
 * those down to a given nesting level, 64 bytes at a time. For each block, one function per
 * instruction set turns the bytes into bit masks, and the shared loop removes escaped quotes,
 * works out which bytes lie in strings and walks the remaining brackets in text order to follow
 * the level. String and escape status carry from block to block, so blocks must be taken in order
 * and none left out. The widest instruction set the processor supports is picked on the first call
 * and kept for later ones.
 */
#include "library/JsonOutline.h"

#include <algorithm>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace velmora {
namespace {

// Which of 64 bytes are quotes, backslashes, opening and closing brackets, commas or colons.
struct BlockMasks {
    // Bit i stands for byte i of the block, so the lowest set bit is the earliest character. The
    // zeros matter: all but the AVX-512 form build their masks with |= on top of them.
    std::uint64_t quote = 0, backslash = 0, open = 0, close = 0, separator = 0;
};

#if defined(__x86_64__)

// { and [ differ only in bit 5, as do } and ]: one comparison finds either.
inline BlockMasks masksSse2(const char* block) {
    BlockMasks m;
    const auto bits = [](__m128i equal) { return std::uint64_t(unsigned(_mm_movemask_epi8(equal))); };
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
        // Folding turns [ (0x5B) into { (0x7B) and ] (0x5D) into } (0x7D). The other characters
        // are compared unfolded, since setting bit 5 would make control bytes match: 0x0C would
        // read as a comma (0x2C).
        const __m128i folded = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
        const int shift = 16 * part;
        m.quote |= bits(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))) << shift;
        m.backslash |= bits(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))) << shift;
        m.open |= bits(_mm_cmpeq_epi8(folded, _mm_set1_epi8('{'))) << shift;
        m.close |= bits(_mm_cmpeq_epi8(folded, _mm_set1_epi8('}'))) << shift;
        m.separator |=
            bits(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(',')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(':'))))
            << shift;
    }
    return m;
}

// The step through 32 bits is needed: when byte 31 matches, the int from movemask is negative, and
// widening it directly would set the upper 32 bits as well, marking bytes that did not match.
[[gnu::target("avx2")]] inline std::uint64_t bits(__m256i equal) {
    return std::uint64_t(std::uint32_t(_mm256_movemask_epi8(equal)));
}

[[gnu::target("avx2")]] inline BlockMasks masksAvx2(const char* block) {
    BlockMasks m;
    for (int part = 0; part < 2; ++part) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + 32 * part));
        const __m256i folded = _mm256_or_si256(bytes, _mm256_set1_epi8(0x20));
        const int shift = 32 * part;
        m.quote |= bits(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('"'))) << shift;
        m.backslash |= bits(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\\'))) << shift;
        m.open |= bits(_mm256_cmpeq_epi8(folded, _mm256_set1_epi8('{'))) << shift;
        m.close |= bits(_mm256_cmpeq_epi8(folded, _mm256_set1_epi8('}'))) << shift;
        m.separator |= bits(_mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(',')),
                                            _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(':'))))
                       << shift;
    }
    return m;
}

[[gnu::target("avx512bw")]] inline BlockMasks masksAvx512(const char* block) {
    const __m512i bytes = _mm512_loadu_si512(block);
    const __m512i folded = _mm512_or_si512(bytes, _mm512_set1_epi8(0x20));
    // The comparisons yield 64-bit masks directly. They are listed in the order of the members of
    // BlockMasks, which has to stay the same in both places.
    return {
        _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('"')), _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('\\')),
        _mm512_cmpeq_epi8_mask(folded, _mm512_set1_epi8('{')), _mm512_cmpeq_epi8_mask(folded, _mm512_set1_epi8('}')),
        _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(',')) | _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(':'))};
}

#else

inline BlockMasks masksByByte(const char* block) {
    BlockMasks m;
    for (int i = 0; i < 64; ++i) {
        // The one is widened before the shift, as i goes up to 63 and an int has too few bits.
        const std::uint64_t bit = std::uint64_t(1) << i;
        switch (block[i]) {
        case '"': m.quote |= bit; break;
        case '\\': m.backslash |= bit; break;
        case '{':
        case '[': m.open |= bit; break;
        case '}':
        case ']': m.close |= bit; break;
        case ',':
        case ':': m.separator |= bit; break;
        default: break;
        }
    }
    return m;
}

#endif

// The characters escaped by a backslash: those after an odd run of backslashes. `carry` says
// whether the block before ended in such a run.
[[gnu::always_inline]] inline std::uint64_t escapedBy(std::uint64_t backslash, std::uint64_t& carry) {
    // A backslash that is itself escaped by the block before starts no escape of its own.
    backslash &= ~carry;
    const std::uint64_t followsEscape = backslash << 1 | carry;
    constexpr std::uint64_t kEvenBits = 0x5555555555555555ULL;
    const std::uint64_t oddStarts = backslash & ~kEvenBits & ~followsEscape;
    std::uint64_t evenStartRuns = 0;
    // Adding its start to a run that begins at an odd bit carries the run out of the sum, while
    // runs from even bits stay in it and flip the pattern below. With backslashes at bits 1 to 3,
    // 0b1110 + 0b0010 = 0b10000, and bits 2 and 4 come out as escaped. The sum overflows just when
    // a run from an odd bit reaches bit 63; such a run has odd length, so the next block's first
    // byte is escaped.
    carry = __builtin_add_overflow(oddStarts, backslash, &evenStartRuns) ? 1 : 0;
    const std::uint64_t invert = evenStartRuns << 1;
    return (kEvenBits ^ invert) & followsEscape;
}

// Each bit the parity of the bits at and below it: 1 inside strings, their opening quote included.
[[gnu::always_inline]] inline std::uint64_t prefixParity(std::uint64_t bits) {
    // Six doublings, from 1 to 32, cover all 64 bits. Quotes at bits 2 and 5 give ones at bits 2
    // to 4: the closing quote counts as outside.
    for (int shift = 1; shift < 64; shift *= 2) bits ^= bits << shift;
    return bits;
}

// Shifting a 64-bit value by 64 is undefined, and both limits do reach 64: after a bracket in the
// last byte, and when no bracket is left.
inline std::uint64_t bitsFrom(int from) { return from >= 64 ? 0 : ~std::uint64_t(0) << from; }
inline std::uint64_t bitsBelow(int until) { return until >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << until) - 1; }

// Must stay a multiple of the 64-byte step, or `base` would seldom land on it.
constexpr std::size_t kProgressEvery = std::size_t(32) << 20;

// Made once for each instruction set, the masks inlined: each form below flattens it into itself.
template <BlockMasks (*MasksOf)(const char*)>
inline void outlineWith(std::string_view text, int deepest, std::vector<OutlineMark>& marks, OutlineState& state,
                        const std::function<void(std::size_t)>& progress) {
    std::uint64_t escapeCarry = state.escaping ? 1 : 0;
    std::uint64_t inString = state.inString ? ~std::uint64_t(0) : 0;  // all ones while a string goes on
    int level = state.level;
    int deepestSeen = state.deepestSeen;
    for (std::size_t base = 0; base < text.size(); base += 64) {
        if (progress && base % kProgressEvery == 0 && base > 0) progress(base);
        const char* block = text.data() + base;
        BlockMasks m = MasksOf(block);
        // The masks were made from a full 64 bytes, so whatever lies past the end is cut off here.
        // With 10 bytes left, bits 0 to 9 remain.
        if (const std::size_t left = text.size() - base; left < 64) {
            const std::uint64_t inside = bitsBelow(int(left));
            m.quote &= inside;
            m.backslash &= inside;
            m.open &= inside;
            m.close &= inside;
            m.separator &= inside;
        }
        const std::uint64_t quotes = m.quote & ~escapedBy(m.backslash, escapeCarry);
        const std::uint64_t strings = prefixParity(quotes) ^ inString;
        // The arithmetic shift spreads bit 63 over the whole word: all ones if the block ends
        // inside a string, which inverts the parity of the next.
        inString = std::uint64_t(std::int64_t(strings) >> 63);
        const std::uint64_t opens = m.open & ~strings, closes = m.close & ~strings;
        // A block deep inside a container neither comes up to the levels marked nor goes deeper
        // than seen before: only its level changes. Most blocks of a catalog are such.
        const int opened = __builtin_popcountll(opens), closed = __builtin_popcountll(closes);
        // Assumes the worst order, all closings first or all openings first. With `deepest` 3,
        // level 6 and 7 seen, a block with one opening and two closings passes (4 > 3, 7 <= 7) and
        // leaves level 5. The string and escape carries are already updated here, so skipping the
        // rest loses nothing.
        if (level - closed > deepest && level + opened <= deepestSeen) {
            level += opened - closed;
            continue;
        }
        std::uint64_t brackets = opens | closes;
        const std::uint64_t separators = m.separator & ~strings;
        int from = 0;
        for (;;) {
            // Counting trailing zeros of 0 is undefined, so 64 stands for no bracket left.
            const int until = brackets ? __builtin_ctzll(brackets) : 64;
            // Commas and colons between two brackets all lie at one level: taken only near the top.
            if (level >= 1 && level <= deepest) {
                for (std::uint64_t s = separators & bitsFrom(from) & bitsBelow(until); s; s &= s - 1) {
                    const int at = __builtin_ctzll(s);
                    marks.push_back({base + std::size_t(at), block[at], level});
                }
            }
            if (!brackets) break;
            const char symbol = block[until];
            // The level rises before an opening mark and falls after a closing one, so both
            // brackets of a container carry the same level. In {"a":[1,2]} with `deepest` 1, the
            // marks are { at 0, : at 4 and } at 10, all at level 1; the inner list lies at level 2
            // and leaves none.
            if ((opens >> until) & 1) {
                ++level;
                deepestSeen = std::max(deepestSeen, level);
                if (level <= deepest) marks.push_back({base + std::size_t(until), symbol, level});
            } else {
                if (level <= deepest) marks.push_back({base + std::size_t(until), symbol, level});
                --level;
            }
            from = until + 1;
            brackets &= brackets - 1;
        }
    }
    // Written once, after the last block: if `progress` throws, the state is as it was, though
    // marks may have been added. An empty text leaves it unchanged.
    state = {level, inString != 0, escapeCarry != 0, deepestSeen};
}

#if defined(__x86_64__)
// The target attribute is repeated here because outlineWith has none, and code using these
// instructions can only be inlined into a function that allows them. Call it only where the
// processor has them, as forms() checks.
[[gnu::target("avx512bw"), gnu::flatten]] void outlineAvx512(std::string_view text, int deepest,
                                                             std::vector<OutlineMark>& marks, OutlineState& state,
                                                             const std::function<void(std::size_t)>& progress) {
    outlineWith<masksAvx512>(text, deepest, marks, state, progress);
}
[[gnu::target("avx2"), gnu::flatten]] void outlineAvx2(std::string_view text, int deepest,
                                                       std::vector<OutlineMark>& marks, OutlineState& state,
                                                       const std::function<void(std::size_t)>& progress) {
    outlineWith<masksAvx2>(text, deepest, marks, state, progress);
}
[[gnu::flatten]] void outlineSse2(std::string_view text, int deepest, std::vector<OutlineMark>& marks,
                                  OutlineState& state, const std::function<void(std::size_t)>& progress) {
    outlineWith<masksSse2>(text, deepest, marks, state, progress);
}

std::vector<Outliner> forms() {
    std::vector<Outliner> all;
    if (__builtin_cpu_supports("avx512bw")) all.push_back(outlineAvx512);
    if (__builtin_cpu_supports("avx2")) all.push_back(outlineAvx2);
    // Every x86-64 processor has SSE2, so this form needs no check and the list is never empty.
    all.push_back(outlineSse2);
    return all;
}
#else
[[gnu::flatten]] void outlineByByte(std::string_view text, int deepest, std::vector<OutlineMark>& marks,
                                    OutlineState& state, const std::function<void(std::size_t)>& progress) {
    outlineWith<masksByByte>(text, deepest, marks, state, progress);
}
std::vector<Outliner> forms() { return {outlineByByte}; }
#endif

}  // namespace

std::vector<Outliner> outlineForms() { return forms(); }

void outlinePart(std::string_view text, int deepest, std::vector<OutlineMark>& marks, OutlineState& state,
                 const std::function<void(std::size_t scanned)>& progress) {
    // The processor is asked once, on the first call; initialization of a local static is
    // thread-safe.
    static const Outliner outliner = forms().front();
    outliner(text, deepest, marks, state, progress);
}

std::optional<int> outline(std::string_view text, int deepest, std::vector<OutlineMark>& marks,
                           const std::function<void(std::size_t scanned)>& progress) {
    OutlineState state;
    // Marks are appended to what `marks` holds, and they stay there even when none is returned for
    // an open string.
    outlinePart(text, deepest, marks, state, progress);
    if (state.inString) return std::nullopt;
    // Unclosed containers are not noticed: [[1 gives 2. A text without brackets gives 0.
    return state.deepestSeen;
}

}  // namespace velmora
