// Times single calls of the card rules and prints, per benchmark, the median
// and the maximum of one call [ns] and the heap allocations per call (0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "card_notation.h"
#include "rules/build_hint_list.h"
#include "rules/classify_play.h"

namespace {

// Incremented by the replacement operator new below for every heap allocation in the process, so
// CallTimes can take the difference across a single call.
std::atomic<long> g_allocations{0};

}  // namespace

// A size of 0 still asks malloc for 1 byte, so a distinct non-null pointer comes back. When malloc
// fails, bad_alloc is thrown as the standard operator new does.
void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Both the plain and the sized delete go to free, matching the malloc in operator new.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using shared::CardCode;

// Durations of single calls [ns]: a histogram at 1 ns up to 100 us for the
// median and the 99th percentile, the maximum exact. The maximum includes the
// machine's own interruptions; the worst input (the slowest input's fastest
// call) shows what the rules themselves take at most.
class CallTimes {
 public:
  // Each input's fastest time starts at kBuckets (100000 ns), so any real call lowers it.
  explicit CallTimes(size_t inputs) : m_fastest(inputs, kBuckets) {}

  // Times one call. Durations of kBuckets or more all land in the last bucket, for example 250000
  // ns goes to bucket 99999, while m_max keeps the exact value.
  template <class F>
  void Time(size_t input, F&& call) {
    const long allocationsBefore = g_allocations.load(std::memory_order_relaxed);
    const auto start = std::chrono::steady_clock::now();
    call();
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
            .count();
    m_allocations += g_allocations.load(std::memory_order_relaxed) - allocationsBefore;
    ++m_buckets[std::min<long>(ns, kBuckets - 1)];
    m_max = std::max<long>(m_max, ns);
    m_fastest[input] = std::min<long>(m_fastest[input], ns);
    ++m_calls;
  }

  void Report(benchmark::State& state) const {
    state.counters["median_ns"] = static_cast<double>(Percentile(0.5));
    state.counters["p99_ns"] = static_cast<double>(Percentile(0.99));
    state.counters["max_ns"] = static_cast<double>(m_max);
    state.counters["worst_input_ns"] =
        static_cast<double>(*std::max_element(m_fastest.begin(), m_fastest.end()));
    state.counters["calls"] = static_cast<double>(m_calls);
    // With no calls, the allocation rate is reported as 0 rather than dividing by zero.
    state.counters["allocs_per_call"] = m_calls ? static_cast<double>(m_allocations) / m_calls : 0.0;
  }

 private:
  static constexpr long kBuckets = 100000;

  // Walks the 1 ns buckets until the running count reaches the fraction of calls. With 10 calls,
  // 0.99 needs 9.9, so every call. With no calls it returns 0 at the first bucket.
  long Percentile(double fraction) const {
    long seen = 0;
    for (long ns = 0; ns < kBuckets; ++ns) {
      seen += m_buckets[ns];
      if (seen >= fraction * m_calls) return ns;
    }
    return kBuckets;
  }

  std::vector<long> m_buckets = std::vector<long>(kBuckets);
  std::vector<long> m_fastest;
  long m_max = 0, m_calls = 0, m_allocations = 0;
};

struct NamedCards {
  const char* name;
  const char* cards;
};

// Every hand has 15 cards, so AllSubsets yields 32767 selections per benchmark iteration.
const NamedCards kWorstHands[] = {
    {"pairs_4wild", "3 3 4 4 5 5 6 6 7 7 8 W W W W"},
    {"singles_4wild", "3 4 5 6 7 8 9 10 J Q K W W W W"},
    {"triples_0wild", "3 3 3 4 4 4 5 5 5 6 6 6 7 7 7"},
    {"fours_4wild", "3 3 3 3 4 4 4 4 5 5 5 W W WA W2"},
};

// Selections with the most work: ten readings, long runs of wild cards, whole hands.
const NamedCards kWorstCases[] = {
    {"ten_readings", "2 2 W W W"},
    {"straights_2wild", "5 6 7 W W"},
    {"straight_12_4wild", "3 5 7 9 J Q K A W W W W"},
    {"pair_run_14_4wild", "3 3 4 4 5 5 6 6 7 7 W W W W"},
    {"plane_12_4wild", "5 5 6 6 7 8 8 9 W W W W"},
    {"plane_pairs_15_4wild", "3 3 3 4 4 5 5 6 6 7 7 W W W W"},
    {"whole_hand_15", "3 3 4 4 5 5 6 6 7 7 8 W W W W"},
};

// Per type 1..13 of the play to beat: short and long forms.
const std::vector<std::vector<const char*>> kPlaysToBeat = {
    {},
    {"3", "10"},
    {"3 3", "9 9"},
    {"3 4 5 6 7", "3 4 5 6 7 8 9 10 J Q"},
    {"3 3 4 4 5 5", "3 3 4 4 5 5 6 6 7 7"},
    {"3 3 3", "3 3 3 4 4 4"},
    {"3 3 3 4", "3 3 3 4 4 4 5 6"},
    {"3 3 3 4 4", "3 3 3 4 4 4 5 5 6 6"},
    {"3 3 3 3 4"},
    {"3 3 3 3 4 5"},
    {"3 3 3 3 4 4"},
    {"3 3 3 3 4 4 5 5"},
    {"3 3 3 W>3", "6 6 W>6 W>6"},
    {"3 3 3 3", "8 8 8 8"},
};

const char* const kWildHands[] = {
    "3 4 5 6 7 8 9 10 J Q K W W W W",
    "4 4 5 5 6 6 7 7 8 8 9 W W W W",
    "4 4 4 5 5 5 6 6 7 8 9 W W W W",
};

// Each nonzero mask picks one subset. Its non-wild cards come first and its wild cards last, each
// in hand order: from hand "3 W 4", mask 0b111 gives 3 4 W.
std::vector<std::vector<CardCode>> AllSubsets(const std::vector<CardCode>& hand) {
  std::vector<std::vector<CardCode>> subsets;
  for (unsigned mask = 1; mask < (1u << hand.size()); ++mask) {
    std::vector<CardCode> cards;
    for (const bool wild : {false, true})
      for (size_t k = 0; k < hand.size(); ++k)
        if ((mask >> k & 1u) && shared::CardIsWild(hand[k]) == wild) cards.push_back(hand[k]);
    subsets.push_back(std::move(cards));
  }
  return subsets;
}

// Each state iteration times every subset once. The subset index is the input, so worst_input_ns
// reports the slowest subset's fastest call.
void BM_ClassifyAllSubsets(benchmark::State& state, const char* hand) {
  const auto subsets = AllSubsets(rules_test::Cards(hand));
  CallTimes times(subsets.size());
  for (auto _ : state) {
    for (size_t k = 0; k < subsets.size(); ++k)
      times.Time(k, [&, &cards = subsets[k]] {
        benchmark::DoNotOptimize(rules::ClassifyPlay(0, static_cast<int16_t>(cards.size()), cards, 15, 0));
      });
  }
  times.Report(state);
}

void BM_ClassifyWorstCase(benchmark::State& state, const char* text) {
  const auto cards = rules_test::Cards(text);
  CallTimes times(1);
  for (auto _ : state)
    times.Time(0, [&] {
      benchmark::DoNotOptimize(rules::ClassifyPlay(0, static_cast<int16_t>(cards.size()), cards, 15, 0));
    });
  times.Report(state);
}

// The inputs are every play to beat crossed with every hand in kWildHands: 6 for types with two
// forms, 3 for types 8 to 11.
void BM_BuildHintList(benchmark::State& state, int type) {
  std::vector<std::vector<CardCode>> plays, hands;
  for (const char* play : kPlaysToBeat[type]) plays.push_back(rules_test::Cards(play));
  for (const char* hand : kWildHands) hands.push_back(rules_test::Cards(hand));
  CallTimes times(plays.size() * hands.size());
  for (auto _ : state) {
    size_t input = 0;
    for (const auto& play : plays)
      for (const auto& hand : hands)
        times.Time(input++, [&] {
          rules::BuildHintList(static_cast<int16_t>(type), static_cast<int16_t>(play.size()), play, hand, 0);
          // BuildHintList's result is read through g_nHintCount, so keeping that value stops the
          // call from being optimised away.
          benchmark::DoNotOptimize(rules::g_nHintCount);
        });
  }
  times.Report(state);
}

void RegisterAll() {
  for (const NamedCards& hand : kWorstHands)
    benchmark::RegisterBenchmark((std::string("ClassifyPlay/all_subsets/") + hand.name).c_str(),
                                 BM_ClassifyAllSubsets, hand.cards)
        ->Unit(benchmark::kMillisecond);
  for (const NamedCards& c : kWorstCases)
    benchmark::RegisterBenchmark((std::string("ClassifyPlay/worst/") + c.name).c_str(), BM_ClassifyWorstCase,
                                 c.cards);
  // Type 0 has no plays in kPlaysToBeat and is not registered.
  for (int type = 1; type <= 13; ++type)
    benchmark::RegisterBenchmark(("BuildHintList/type_" + std::to_string(type)).c_str(), BM_BuildHintList,
                                 type);
}

}  // namespace

int main(int argc, char** argv) {
  // Registration comes before Initialize so that command-line filters apply to these benchmarks.
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
