// The page's service worker: keeps the game so that a second visit starts
// without the network. The game's large files are named by their content
// (scripts/pack-web fills in FILES), so a kept copy is right for as long as the
// page names it; the page itself is asked for first and kept as a fallback.
'use strict';
const FILES = {};
const SIZES = {};
const CACHE = 'turnbuckle-' + (Object.values(FILES).join(',') || 'unpacked');
const PAGE = ['./', 'index.html', 'manifest.webmanifest', 'icons/icon-192.png', 'icons/icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(PAGE.concat(Object.values(FILES))))
    .then(() => self.skipWaiting()));
});

// Copies kept for files the page no longer names go with their old cache.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('turnbuckle-') && n !== CACHE)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  const named = Object.values(FILES).some((file) => request.url.endsWith('/' + file));
  event.respondWith(named ? fromCacheFirst(request) : fromNetworkFirst(request));
});

function fromCacheFirst(request) {
  return caches.match(request).then((kept) => kept || fetch(request).then((response) => keep(request, response)));
}

function fromNetworkFirst(request) {
  return fetch(request).then((response) => keep(request, response))
    .catch(() => caches.match(request, {ignoreSearch: true})
      .then((kept) => kept || caches.match('index.html')));
}

function keep(request, response) {
  if (response.ok) {
    const copy = response.clone();
    caches.open(CACHE).then((cache) => cache.put(request, copy));
  }
  return response;
}
