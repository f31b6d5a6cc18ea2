/** Loads "/" as a new document, so nothing held in memory survives; the stored library does. */
function reloadHome() {
  window.location.assign('/');
}

export function FailureScreen() {
  return (
    <div role="alert" className="failure-screen">
      <h1 className="page-title">Terjadi kesalahan</h1>
      <p className="failure-text">Halaman ini gagal ditampilkan. Riwayat dan favoritmu tetap aman.</p>
      <button type="button" className="btn btn-primary" onClick={reloadHome}>
        Kembali ke beranda
      </button>
    </div>
  );
}
