// O fio de trabalho e a sua afinidade.
#include "core/Fios.hpp"

#include <atomic>
#include <thread>

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

namespace zelta {

namespace {

// Muda o fio dado para fora do núcleo onde corre quem chama, quando há outro onde possa correr; senão, ou se o
// sistema recusar, deixa-o onde está.
void AfastarDoNucleoAtual(std::thread::native_handle_type fio) {
    const int nucleo = ::sched_getcpu();
    cpu_set_t permitidos;
    CPU_ZERO(&permitidos);
    if (nucleo < 0 || nucleo >= CPU_SETSIZE || ::sched_getaffinity(0, sizeof permitidos, &permitidos) != 0 ||
        !CPU_ISSET(nucleo, &permitidos) || CPU_COUNT(&permitidos) < 2) {
        return;
    }
    CPU_CLR(nucleo, &permitidos);
    ::pthread_setaffinity_np(fio, sizeof permitidos, &permitidos);
}

// O fio que chama volta a poder correr em todos os núcleos do processo.
void VoltarATodosOsNucleos() {
    // Os núcleos do processo são os do fio principal, que nunca se afasta.
    cpu_set_t todos;
    CPU_ZERO(&todos);
    if (::sched_getaffinity(::getpid(), sizeof todos, &todos) == 0) {
        ::sched_setaffinity(0, sizeof todos, &todos);
    }
}

} // namespace

struct TFioDeTrabalho::TEstado {
    std::atomic<bool> Afastado = false;
    std::jthread Fio;
};

// O fio é afastado logo ao nascer, antes de correr, e depois fica livre outra vez, para o sistema o poder mudar se
// aquele núcleo ficar ocupado.
TFioDeTrabalho::TFioDeTrabalho(std::function<void()> trabalho) : F(std::make_unique<TEstado>()) {
    F->Fio = std::jthread([estado = F.get(), trabalho = std::move(trabalho)] {
        estado->Afastado.wait(false);
        VoltarATodosOsNucleos();
        trabalho();
    });
    AfastarDoNucleoAtual(F->Fio.native_handle());
    F->Afastado = true;
    F->Afastado.notify_one();
}

TFioDeTrabalho::~TFioDeTrabalho() = default;

} // namespace zelta
