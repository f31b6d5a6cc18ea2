export function HistoryPage() {
  return <h1 className="page-title">Riwayat</h1>;
}
