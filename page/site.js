// Served with its site (its manifest beside it), the page has the service
// worker beside it keep the site for offline use. From disk, or alone on a
// server, it names no manifest and registers nothing.
'use strict';

(() => {
  if (!document.querySelector('link[rel="manifest"]')) return;
  if (!/^https?:$/.test(location.protocol) || !('serviceWorker' in navigator)) return;
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Without it the page works as well, only not offline.
    });
  });
})();
