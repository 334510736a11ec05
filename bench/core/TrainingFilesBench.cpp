#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/settings/AtomicFile.h"
#include "core/table/GameState.h"
#include "core/training/CountingSystem.h"
#include "core/training/StrategyFiles.h"

namespace fs = std::filesystem;

// Goal: a strategy or counting file up to the largest size read (16 MB) loads
// in 50 ms or less, so the window never stalls on one. The files here hold a
// valid head and padding up to just under that size.

namespace {

struct BenchFolder {
    fs::path path = fs::temp_directory_path() / ("tavlora-bench-" + std::to_string(std::random_device{}()));
    BenchFolder() { fs::create_directories(path); }
    ~BenchFolder() { std::error_code ec; fs::remove_all(path, ec); }
    std::string Write(const std::string& name, const std::string& text) const
    {
        std::ofstream((path / name).string(), std::ios::binary) << text;
        return (path / name).string();
    }
};

// Padding of two kinds: many short comment lines, or one long line.
std::string Padded(std::string head, bool manyLines)
{
    const std::size_t size = static_cast<std::size_t>(AtomicFile::MaxBytes) - 512 * 1024;  // 15.5 MB
    if (manyLines) {
        const std::string line = "; padding padding padding padding padding padding padding\r\n";
        while (head.size() + line.size() < size) head += line;
    } else {
        head += "[Padding]\r\nx=";
        head.append(size - head.size(), 'p');
        head += "\r\n";
    }
    return head;
}

std::string StrategyHead()
{
    std::string text;
    for (const char* section : {"Soft", "Pairs", "Hard"}) {
        text += std::string("[") + section + "]\r\n";
        for (int i = 1; i <= 100; ++i) text += std::to_string(i) + "=H\r\n";
    }
    return text;
}

void BM_LoadLargeStrategyFile(benchmark::State& state)
{
    BenchFolder dir;
    const std::string path = dir.Write("big.TVR", Padded(StrategyHead(), state.range(0) == 1));
    GameState g;
    for (auto _ : state) {
        auto told = LoadStrategy(g, path);
        benchmark::DoNotOptimize(told);
    }
    state.counters["MB"] = static_cast<double>(fs::file_size(path)) / (1024 * 1024);
}
BENCHMARK(BM_LoadLargeStrategyFile)->Arg(1)->Arg(0)->ArgName("many_lines")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadLargeCountingFile(benchmark::State& state)
{
    BenchFolder dir;
    const std::string path = dir.Write(
        "big.TVK", Padded("[System]\r\nStartCount=0\r\n1=-1\r\n2=1\r\n3=1\r\n4=1\r\n5=1\r\n6=1\r\n7=0\r\n8=0\r\n9=0\r\n10=-1\r\n",
                          state.range(0) == 1));
    for (auto _ : state) {
        auto read = ReadCountingFile(path);
        benchmark::DoNotOptimize(read);
    }
    state.counters["MB"] = static_cast<double>(fs::file_size(path)) / (1024 * 1024);
}
BENCHMARK(BM_ReadLargeCountingFile)->Arg(1)->Arg(0)->ArgName("many_lines")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
