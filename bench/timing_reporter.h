#pragma once
// A console reporter that also keeps each benchmark's real time per iteration, so that a
// benchmark's main can print the ratios its figures are judged by.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

class TimingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // Plain runs, or the fastest repetition when the benchmarks are repeated.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min") continue;
            const double t = run.GetAdjustedRealTime();
            times_[run.benchmark_name()] = t;
            times_[run.run_name.str()] = t;
            times_[run.run_name.function_name] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The time under a benchmark's full name or its function name; 0 when it did not run.
    double time(const std::string& name) const {
        const auto it = times_.find(name);
        return it == times_.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> times_;
};
