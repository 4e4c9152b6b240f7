// TPuzzleBatch: a batch of new puzzles at one level, made ahead on worker threads and handed
// out in order.
//
// Every puzzle has a random source of its own, seeded from the caller's source when the batch is
// made, so the puzzles and their order depend on that source alone, never on the number of
// workers or on which worker made which puzzle. Each worker owns its grids, solver and
// generator; the subset tables are built once and only read.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "GridState.h"
#include "RandomSource.h"
#include "SubsetTables.h"

namespace gridlark {

class TPuzzleBatch {
public:
    /// Count puzzles (0 or more) at Level (0..4). Draws Count seeds from Random here, in order,
    /// one per puzzle (DrawSeed), and never uses Random again. Workers: the number of threads
    /// that generate, 0 for DefaultWorkers(); never more than Count. The workers start at once.
    TPuzzleBatch(int Level, int Count, TRandomSource& Random, int Workers = 0);
    /// Stops the workers once the puzzles in their hands are made, and waits for them.
    ~TPuzzleBatch();
    TPuzzleBatch(const TPuzzleBatch&) = delete;
    TPuzzleBatch& operator=(const TPuzzleBatch&) = delete;

    /// Waits for the next puzzle in order and returns its grids as TGridGenerator::GenerateGrid
    /// leaves them: Current and Start the puzzle, Backup and Solution the complete grid, every
    /// pencil mark off. The grids stay valid until the next Take. When the attempt at the puzzle
    /// failed, throws what the generator threw (EGridLarkError) and the puzzle is attempted
    /// again, its random source going on where the failed attempt left it; the next Take waits
    /// for that attempt. Taking more than Count puzzles is the caller's mistake (logic_error).
    const TGridState& Take();

    /// The number of worker threads.
    int Workers() const { return static_cast<int>(Threads.size()); }

    /// One worker per core the system reports; 1 when it reports none.
    static int DefaultWorkers();
    /// A 64-bit seed made of four 16-bit draws from Random.
    static std::uint64_t DrawSeed(TRandomSource& Random);

private:
    enum class TSlotState { Waiting, Working, Made, Failed };
    /// One puzzle of the batch.
    struct TSlot {
        TSeededRandom Random;
        TSlotState State = TSlotState::Waiting;
        TGridState Grids;
        std::exception_ptr Error;
    };

    /// Stops the workers once the puzzles in their hands are made, and waits for them.
    void StopWorkers();
    /// A worker's loop: takes the slot to attempt next, makes it, hands it in, until stopped.
    void Work();
    /// The slot a worker attempts next, or -1 when it stops. Called with Lock held.
    int NextSlot(std::unique_lock<std::mutex>& Held);

    const int Level;
    TSubsetTables Tables;
    std::vector<TSlot> Slots;
    std::mutex Lock;
    std::condition_variable Changed;
    int NextToStart = 0;  ///< the first slot no worker has begun
    int NextToTake = 0;   ///< the slot Take hands out next
    int Retry = -1;       ///< a failed slot to attempt again before any new one; -1: none
    bool Stopping = false;
    TGridState Handed;  ///< the grids of the last Take
    std::vector<std::thread> Threads;
};

}  // namespace gridlark
