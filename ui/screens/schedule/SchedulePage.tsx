export function SchedulePage() {
  return <h1 className="page-title">Jadwal rilis</h1>;
}
