/*
 * Generates a fixed number of puzzles at one level on worker threads and hands them out in slot
 * order. Each slot holds its own seeded source, a state, and its grids or the exception thrown.
 * Lock guards every slot and counter, and Changed is notified whenever a slot finishes, a retry is
 * queued or the batch stops.
 */
#include "PuzzleBatch.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "GridGenerator.h"
#include "LogicSolver.h"

namespace gridlark {

TPuzzleBatch::TPuzzleBatch(int Level, int Count, TRandomSource& Random, int Workers) : Level(Level) {
    // The tables are built before any worker starts, since every worker's solver reads them.
    BuildSubsetTables(Tables);
    Slots.reserve(static_cast<std::size_t>(std::max(Count, 0)));
    for (int I = 0; I < Count; ++I) Slots.push_back({.Random = TSeededRandom(DrawSeed(Random))});
    const int Wanted = std::min(Workers > 0 ? Workers : DefaultWorkers(), Count);
    try {
        // If a thread fails to start, those already running must be joined, since destroying a
        // joinable std::thread terminates the program.
        for (int W = 0; W < Wanted; ++W) Threads.emplace_back(&TPuzzleBatch::Work, this);
    } catch (...) {
        StopWorkers();  // those already started
        throw;
    }
}

TPuzzleBatch::~TPuzzleBatch() { StopWorkers(); }

void TPuzzleBatch::StopWorkers() {
    {
        const std::lock_guard<std::mutex> Held(Lock);
        // This is set under the lock so that a worker about to wait cannot miss it.
        Stopping = true;
    }
    Changed.notify_all();
    for (std::thread& Thread : Threads)
        if (Thread.joinable()) Thread.join();
}

int TPuzzleBatch::DefaultWorkers() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

std::uint64_t TPuzzleBatch::DrawSeed(TRandomSource& Random) {
    std::uint64_t Seed = 0;
    // The first draw lands in the highest 16 bits.
    for (int I = 0; I < 4; ++I) Seed = (Seed << 16) | static_cast<std::uint64_t>(Random.Random(1 << 16));
    return Seed;
}

int TPuzzleBatch::NextSlot(std::unique_lock<std::mutex>& Held) {
    const int Count = static_cast<int>(Slots.size());
    Changed.wait(Held, [&] { return Stopping || Retry >= 0 || NextToStart < Count; });
    if (Stopping) return -1;
    // A failed slot goes ahead of new ones, since Take is waiting on it.
    if (Retry >= 0) return std::exchange(Retry, -1);
    return NextToStart++;
}

void TPuzzleBatch::Work() {
    TSeededRandom Random(0);
    TGridState Grids;
    TLogicSolver Solver(Grids, Tables);
    TFixedLevelHost Host(Level);
    TGridGenerator Generator(Grids, Solver, Random, Host);
    std::unique_lock<std::mutex> Held(Lock);
    for (int I = NextSlot(Held); I >= 0; I = NextSlot(Held)) {
        TSlot& Slot = Slots[static_cast<std::size_t>(I)];
        // The worker's source takes the slot's state and hands it back after the attempt, so a
        // retry continues the slot's sequence on any worker.
        Random = Slot.Random;
        Slot.State = TSlotState::Working;
        Held.unlock();
        // Fresh grids, so that nothing a worker made before can reach this puzzle.
        Grids = TGridState();
        std::exception_ptr Error;
        try {
            Generator.GenerateGrid();
        } catch (...) {
            Error = std::current_exception();
        }
        Held.lock();
        Slot.Random = Random;
        Slot.Error = Error;
        Slot.State = Error ? TSlotState::Failed : TSlotState::Made;
        if (!Error) Slot.Grids = Grids;
        Changed.notify_all();
    }
}

const TGridState& TPuzzleBatch::Take() {
    std::unique_lock<std::mutex> Held(Lock);
    if (NextToTake >= static_cast<int>(Slots.size())) throw std::logic_error("TPuzzleBatch::Take past the batch");
    TSlot& Slot = Slots[static_cast<std::size_t>(NextToTake)];
    Changed.wait(Held, [&] { return Slot.State == TSlotState::Made || Slot.State == TSlotState::Failed; });
    if (Slot.State == TSlotState::Failed) {
        // The slot goes back to Waiting and NextToTake stays, so the next Take waits on the retry.
        const std::exception_ptr Error = std::exchange(Slot.Error, nullptr);
        Slot.State = TSlotState::Waiting;
        Retry = NextToTake;
        Held.unlock();
        Changed.notify_all();
        std::rethrow_exception(Error);
    }
    // The grids move into Handed, which the next Take overwrites.
    Handed = std::move(Slot.Grids);
    Slot.Grids = TGridState();
    ++NextToTake;
    return Handed;
}

}  // namespace gridlark
