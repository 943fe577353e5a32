#include "response/Biquad.h"
#include "response/Fprocess.h"
#include "tests/response/DirectEvaluation.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

/// A channel as the editor shows it: seven bands and a high-pass filter.
void FillChannel(Plot& plot)
{
    for (int r = 0; r < 7; ++r)
        plot.SetSection(r, 3.0 * (r - 3), 60.0 * (r + 1) * (r + 1), 1.4, 1);
    plot.BuildFilterResponse(true, 18, 80.0, Plot::kHighPassFirst);
}

// One PEQ band moved by a drag step: recompute the band, then the channel total.
void BM_BandChange(benchmark::State& state)
{
    Plot plot;
    FillChannel(plot);
    double gain = -12.0;
    for (auto _ : state) {
        plot.SetSection(2, gain, 1000.0, 2.0, 1);
        plot.SumSections();
        benchmark::DoNotOptimize(plot.section(Plot::kTotalSlot).response.data());
        gain = gain >= 12.0 ? -12.0 : gain + 0.5;
    }
}

// The same step with the band evaluated the direct way: every point's frequency, cosines,
// sines and logarithm recomputed.
void BM_BandChangeDirect(benchmark::State& state)
{
    Plot plot;
    FillChannel(plot);
    std::vector<double> band(ResponseGrid::kSize);
    double gain = -12.0;
    for (auto _ : state) {
        EvaluateSectionDirectly(DesignSection(1, gain, 2.0, 1000.0, 0.0f, 0.0f), band.data());
        plot.SumSections();
        benchmark::DoNotOptimize(band.data());
        gain = gain >= 12.0 ? -12.0 : gain + 0.5;
    }
}

// A filter corner moved: the whole code-18 cascade rebuilt, then the total.
void BM_FilterRebuild18(benchmark::State& state)
{
    Plot plot;
    FillChannel(plot);
    double f = 20.0;
    for (auto _ : state) {
        plot.BuildFilterResponse(true, 18, f, Plot::kHighPassFirst);
        plot.SumSections();
        benchmark::DoNotOptimize(plot.section(Plot::kTotalSlot).response.data());
        f = f > 400.0 ? 20.0 : f * 1.02;
    }
}

constexpr int kRepetitions = 15;
BENCHMARK(BM_BandChange)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BandChangeDirect)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FilterRebuild18)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

/// Console output plus the medians, so the run can state the speed-up it measured itself.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    MedianReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                       run.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }
    struct Times
    {
        double real;
        double cpu;
    };
    std::map<std::string, Times> medians;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto cached = reporter.medians.find("BM_BandChange");
    const auto direct = reporter.medians.find("BM_BandChangeDirect");
    if (cached != reporter.medians.end() && direct != reporter.medians.end())
        std::printf("band change, direct / cached, medians: %.1fx real time, %.1fx CPU time\n",
                    direct->second.real / cached->second.real,
                    direct->second.cpu / cached->second.cpu);
    benchmark::Shutdown();
    return 0;
}
