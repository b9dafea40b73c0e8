// Trabalho noutro fio, a começar noutro núcleo.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace zelta {

// Um trabalho a correr num fio à parte, a começar fora do núcleo de quem o pede quando há outro; sai de cena à
// espera que acabe. Onde não há fios (o navegador), o trabalho corre logo ali, no fio de quem o pede.
class TFioDeTrabalho {
public:
    explicit TFioDeTrabalho(std::function<void()> trabalho);
    ~TFioDeTrabalho();
    TFioDeTrabalho(const TFioDeTrabalho&) = delete;
    TFioDeTrabalho& operator=(const TFioDeTrabalho&) = delete;

private:
    struct TEstado;
    std::unique_ptr<TEstado> F;
};

// Um trabalho que corre num fio novo, a começar fora do núcleo de quem o pede quando há outro. O Linux põe muitas
// vezes o fio novo no núcleo de quem o cria, e um dos dois fica parado até o balanceamento seguinte,
// milissegundos depois, mudar o outro de sítio: num livro pequeno era um quinto do tempo, numa corrida sim e
// noutra não. Como o futuro de std::async, espera pelo fio ao sair de cena.
template <class R> class TNoutroNucleo {
public:
    template <class F> explicit TNoutroNucleo(F&& f) {
        auto tarefa = std::make_shared<std::packaged_task<R()>>(std::forward<F>(f));
        FResultado = tarefa->get_future();
        FFio.emplace([tarefa] { (*tarefa)(); });
    }
    TNoutroNucleo(const TNoutroNucleo&) = delete;
    TNoutroNucleo& operator=(const TNoutroNucleo&) = delete;

    R get() { return FResultado.get(); }

    template <class Rep, class Periodo>
    std::future_status wait_for(const std::chrono::duration<Rep, Periodo>& espera) const {
        return FResultado.wait_for(espera);
    }

private:
    std::future<R> FResultado;
    std::optional<TFioDeTrabalho> FFio; // sai de cena primeiro: espera pelo fio antes de largar o resultado
};

template <class F> TNoutroNucleo<std::invoke_result_t<F>> NoutroNucleo(F&& f) {
    return TNoutroNucleo<std::invoke_result_t<F>>(std::forward<F>(f));
}

} // namespace zelta
