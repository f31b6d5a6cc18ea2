export function WatchPage() {
  return <h1 className="page-title">Nonton episode</h1>;
}
