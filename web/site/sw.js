// Num servidor, guarda o site na primeira visita e serve-o da cache daí em diante: a página abre sem rede.
// (Aberta de uma pasta, não há service worker: está tudo no disco.) ficheiros.js, feito pelo scripts/web,
// lista os ficheiros do site.
importScripts('ficheiros.js');
const CACHE = `zelta-${self.ZeltaVersaoSite}`;

self.addEventListener('install', (e) => {
  e.waitUntil(
    caches
      .open(CACHE)
      .then((c) => c.addAll(self.ZeltaFicheirosSite))
      .then(() => self.skipWaiting())
  );
});

self.addEventListener('activate', (e) => {
  e.waitUntil(
    caches
      .keys()
      .then((chaves) =>
        Promise.all(chaves.filter((k) => k.startsWith('zelta-') && k !== CACHE).map((k) => caches.delete(k)))
      )
      .then(() => self.clients.claim())
  );
});

self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  e.respondWith(caches.match(e.request, { ignoreSearch: true }).then((r) => r || fetch(e.request)));
});
